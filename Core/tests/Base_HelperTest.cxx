/*
 * Checks path splitting into directory, file name and base name; unit factors to millimetres; hex
 * parsing limits; shared exception messages; and the three texts of a version error.
 */
#include <telva/Base_Exception.hxx>
#include <telva/BaseError_UnsupportedVersion.hxx>
#include <telva/Base_Helper.hxx>
#include <telva/Base_HexHelper.hxx>

#include <gtest/gtest.h>

#include <stdexcept>

using telva::Base_UTF16String;
using telva::internal::Base_Helper;
using telva::internal::Base_HexHelper;

TEST(Base_Helper, PathParts)
{
  struct Case
  {
    const char* Path;
    const char* Dir;
    const char* Name;
    const char* Base;
  };
  // A bare name gets "." as directory and a root file gets "/". Only the last extension is dropped
  // ("asm0001.asm.1" becomes "asm0001.asm"). A leading-dot name keeps its dot, and a trailing
  // slash gives empty names.
  const Case aCases[] = {
    {"/data/nx/model1.prt", "/data/nx", "model1.prt", "model1"},
    {"model1.prt", ".", "model1.prt", "model1"},
    {"asm/asm0001.asm.1", "asm", "asm0001.asm.1", "asm0001.asm"},
    {"/root.prt", "/", "root.prt", "root"},
    {"dir/noext", "dir", "noext", "noext"},
    {"dir/.hidden", "dir", ".hidden", ".hidden"},
    {"dir/", "dir", "", ""},
  };
  for (const Case& aCase : aCases) {
    const Base_UTF16String aPath(aCase.Path);
    EXPECT_EQ(Base_Helper::FileDir(aPath), Base_UTF16String(aCase.Dir)) << aCase.Path;
    EXPECT_EQ(Base_Helper::FileName(aPath), Base_UTF16String(aCase.Name)) << aCase.Path;
    EXPECT_EQ(Base_Helper::BaseName(aPath), Base_UTF16String(aCase.Base)) << aCase.Path;
  }
}

TEST(Base_Helper, UnitCoefficientsAreMillimetres)
{
  EXPECT_DOUBLE_EQ(Base_Helper::UnitCoef(Base_Helper::Inch), 25.4);
  // A plain integer 3 is accepted and expected to give the inch factor.
  EXPECT_DOUBLE_EQ(Base_Helper::UnitCoef(3), 25.4);
  EXPECT_DOUBLE_EQ(Base_Helper::UnitCoef(Base_Helper::Millimetre), 1.0);
  EXPECT_DOUBLE_EQ(Base_Helper::UnitCoef(Base_Helper::Metre), 1000.0);
}

TEST(Base_HexHelper, HexToDec)
{
  EXPECT_EQ(Base_HexHelper::HexToDec("2cc"), 0x2ccu);
  EXPECT_EQ(Base_HexHelper::HexToDec("13C58"), 0x13c58u);
  // Sixteen hex digits fill a uint64_t exactly; a seventeenth overflows and throws out_of_range,
  // while empty or non-hex text throws invalid_argument.
  EXPECT_EQ(Base_HexHelper::HexToDec("ffffffffffffffff"), UINT64_MAX);
  EXPECT_THROW(Base_HexHelper::HexToDec("1ffffffffffffffff"), std::out_of_range);
  EXPECT_THROW(Base_HexHelper::HexToDec(""), std::invalid_argument);
  EXPECT_THROW(Base_HexHelper::HexToDec("12g"), std::invalid_argument);
}

TEST(Base_Exception, CopiesShareTheMessageAndVersionTextsStayReadable)
{
  const telva::Base_Exception anError(Base_UTF16String("bad partition"));
  const telva::Base_Exception aCopy(anError);
  // Equal addresses show that a copy shares the message object instead of duplicating it.
  EXPECT_EQ(&anError.What(), &aCopy.What());
  EXPECT_STREQ(aCopy.what(), "bad partition");

  try {
    throw telva::BaseError_UnsupportedVersion(Base_UTF16String("NX 4"), Base_UTF16String("NX 5"),
                                              Base_UTF16String("NX 12"));
  } catch (const telva::Base_Exception& anCaught) {
    // The exception is caught as the base type, and dynamic_cast recovers the derived version
    // error with its three texts.
    const auto* aVersion = dynamic_cast<const telva::BaseError_UnsupportedVersion*>(&anCaught);
    ASSERT_NE(aVersion, nullptr);
    EXPECT_EQ(aVersion->Found(), Base_UTF16String("NX 4"));
    EXPECT_EQ(aVersion->Oldest(), Base_UTF16String("NX 5"));
    EXPECT_EQ(aVersion->Newest(), Base_UTF16String("NX 12"));
  }
}
