#pragma once

// Names each case of a table of test cases after its name field.

#include <gtest/gtest.h>

#include <string>

template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}
