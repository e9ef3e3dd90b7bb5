#ifndef _Bench_Stages_HeaderFile
#define _Bench_Stages_HeaderFile

#include "Bench_Measure.hxx"

#include <string>
#include <vector>

namespace telva {
class Base_Reader;
}

//! Whether the file starts as an NX part file (either container); every other sample is read as Creo.
bool Bench_IsNXFile(const std::string& thePath);
//! Whether the file is a compound file (the container olefile reads).
bool Bench_IsCompoundFile(const std::string& thePath);

//! Reads the whole file once into memory ("touch"), the floor any reader pays.
void Bench_TouchStage(const std::string& thePath, Bench_Metrics& theMetrics);

//! Creo stages of one file: "dir" (map, header, directory), "lzw" (every LZW section the decoder reads),
//! "decode" (entry trees of the standard sections), "model" (parsed model), then the reader's stages.
void Bench_CreoStages(const std::string& thePath, Bench_Metrics& theMetrics, bool theTransfer = true);
//! NX stages of one file: "cfb" (open the container, list and read every stream), "dir" (partition
//! directory), "model" (model loading), "inflate" (block stream of every Parasolid partition, with the
//! plain zlib inflate of the same bytes as "zlib"), then the reader's stages.
void Bench_NXStages(const std::string& thePath, Bench_Metrics& theMetrics, bool theTransfer = true);

//! "read" (ReadFile), "transfer" (Transfer into a new document) and "brep" (every distinct part asked
//! for its B-rep shapes); counts of parts, instances, B-rep parts and shapes. Without theTransfer, only
//! "read".
void Bench_ReaderStages(telva::Base_Reader& theReader, const std::string& thePath, Bench_Metrics& theMetrics,
                        bool theTransfer = true);

//! "step": a STEP file read and transferred with the reference reader.
void Bench_StepStage(const std::string& thePath, Bench_Metrics& theMetrics);

//! Writes the LZW payload of every compressed section of kind <= 10 to theDir as a .Z file; returns the
//! paths written.
std::vector<std::string> Bench_WriteLzwPayloads(const std::string& thePath, const std::string& theDir);

//! Writes a Creo assembly naming the part file thePart (a real sample, linked beside it) theCount times,
//! each on its own placement; returns the assembly's path.
std::string Bench_WriteCreoAssembly(const std::string& thePart, std::size_t theCount, const std::string& theDir);
//! Writes an NX part file whose structure table names the part file thePart theCount times; returns its path.
std::string Bench_WriteNXAssembly(const std::string& thePart, std::size_t theCount, const std::string& theDir);

#endif
