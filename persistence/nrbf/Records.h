/*
 * Gives the byte that opens each kind of record in the stream and turns record and member type
 * codes into readable names. RecordLabel builds on RecordName and depends on the spelling of its
 * fallback, so the two have to change together. Nothing here holds state, and a code outside the
 * known set still gets a printable result.
 */
#pragma once
// Record type bytes of the stream, shared by the reader and the writer.
#include <cstdint>
#include <string>

#include "persistence/nrbf/Graph.h"

namespace zellora::nrbf {

// These values go into the stream as they are, so renumbering one makes existing streams
// unreadable. They are not contiguous: 18 to 20 have no constant here.
inline constexpr uint8_t kHeader = 0;
inline constexpr uint8_t kClassWithId = 1;
// Refers back to an object of the same class written earlier, whose record carries the names and
// types.
inline constexpr uint8_t kSystemClassWithMembers = 2;
inline constexpr uint8_t kClassWithMembers = 3;
inline constexpr uint8_t kSystemClassWithMembersAndTypes = 4;
inline constexpr uint8_t kClassWithMembersAndTypes = 5;
inline constexpr uint8_t kBinaryObjectString = 6;
inline constexpr uint8_t kBinaryArray = 7;
inline constexpr uint8_t kMemberPrimitiveTyped = 8;
inline constexpr uint8_t kMemberReference = 9;
inline constexpr uint8_t kObjectNull = 10;
inline constexpr uint8_t kMessageEnd = 11;
inline constexpr uint8_t kBinaryLibrary = 12;
// Holds its run length in one byte, so at most 255 nulls; kObjectNullMultiple holds it in four.
inline constexpr uint8_t kObjectNullMultiple256 = 13;
inline constexpr uint8_t kObjectNullMultiple = 14;
inline constexpr uint8_t kArraySinglePrimitive = 15;
inline constexpr uint8_t kArraySingleObject = 16;
inline constexpr uint8_t kArraySingleString = 17;
inline constexpr uint8_t kMethodCall = 21;
inline constexpr uint8_t kMethodReturn = 22;

// Returns string literals, so the pointer stays valid and must not be freed.
inline const char* RecordName(uint8_t type) {
    switch (type) {
        case kHeader:
            return "SerializationHeader";
        case kClassWithId:
            return "ClassWithId";
        case kSystemClassWithMembers:
            return "SystemClassWithMembers";
        case kClassWithMembers:
            return "ClassWithMembers";
        case kSystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case kClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case kBinaryObjectString:
            return "BinaryObjectString";
        case kBinaryArray:
            return "BinaryArray";
        case kMemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case kMemberReference:
            return "MemberReference";
        case kObjectNull:
            return "ObjectNull";
        case kMessageEnd:
            return "MessageEnd";
        case kBinaryLibrary:
            return "BinaryLibrary";
        case kObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case kObjectNullMultiple:
            return "ObjectNullMultiple";
        case kArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case kArraySingleObject:
            return "ArraySingleObject";
        case kArraySingleString:
            return "ArraySingleString";
        case kMethodCall:
            return "MethodCall";
        case kMethodReturn:
            return "MethodReturn";
        default:
            return "unknown";
    }
}

// The record's name, or "record type N" for a byte that names no record.
inline std::string RecordLabel(uint8_t type) {
    const char* name = RecordName(type);
    // Only the fallback "unknown" starts with a lowercase u, so one character tells it from the
    // real names. Type 9 gives "MemberReference record", type 19 gives "record type 19". A new
    // name starting with a lowercase u would be taken for an unknown type.
    if (name[0] == 'u') return "record type " + std::to_string(type);
    return std::string(name) + " record";
}

inline const char* BinaryTypeName(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    // Reached when the enum holds a number that is none of its enumerators, as a cast from a raw
    // byte can produce.
    return "unknown";
}

}  // namespace zellora::nrbf
