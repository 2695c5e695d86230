// Stand-in for a header that Debian's Open CASCADE 7.6.3 development packages leave out, although
// their Poly_ArrayOfNodes.hxx includes it (and with it every header that reaches BRep_Tool.hxx).
// Only the declarations those inline headers name are given here, so that they compile; the tool
// never builds or reads a node array. The include path puts it after the library's own headers,
// so a package that ships the real header wins.
#ifndef _NCollection_AliasedArray_HeaderFile
#define _NCollection_AliasedArray_HeaderFile

#include <Standard_TypeDef.hxx>

#include <utility>

template <int MyAlignSize = 16>
class NCollection_AliasedArray {
 public:
  explicit NCollection_AliasedArray(Standard_Integer theStride) : myStride(theStride) {}
  NCollection_AliasedArray(Standard_Integer theStride, Standard_Integer theLength)
      : mySize(theLength), myStride(theStride) {}
  template <typename Type_t>
  NCollection_AliasedArray(const Type_t& theBegin, Standard_Integer theLength)
      : myData(reinterpret_cast<Standard_Byte*>(const_cast<Type_t*>(&theBegin))),
        mySize(theLength),
        myStride(Standard_Integer(sizeof(Type_t))) {}
  NCollection_AliasedArray(NCollection_AliasedArray&& theOther)
      : myData(theOther.myData), mySize(theOther.mySize), myStride(theOther.myStride) {
    theOther.myData = nullptr;
    theOther.mySize = 0;
  }

  Standard_Integer Stride() const { return myStride; }
  Standard_Integer Size() const { return mySize; }
  Standard_Integer Length() const { return mySize; }
  Standard_Boolean IsEmpty() const { return mySize == 0; }
  Standard_Integer Lower() const { return 0; }
  Standard_Integer Upper() const { return mySize - 1; }

  NCollection_AliasedArray& Move(NCollection_AliasedArray& theOther) {
    std::swap(myData, theOther.myData);
    std::swap(mySize, theOther.mySize);
    std::swap(myStride, theOther.myStride);
    return *this;
  }

  template <typename Type_t>
  const Type_t& Value(Standard_Integer theIndex) const {
    return *reinterpret_cast<const Type_t*>(myData + myStride * theIndex);
  }
  template <typename Type_t>
  Type_t& ChangeValue(Standard_Integer theIndex) {
    return *reinterpret_cast<Type_t*>(myData + myStride * theIndex);
  }
  template <typename Type_t>
  void SetValue(Standard_Integer theIndex, const Type_t& theItem) {
    ChangeValue<Type_t>(theIndex) = theItem;
  }

 protected:
  Standard_Byte* myData = nullptr;
  Standard_Integer mySize = 0;
  Standard_Integer myStride = 0;
  Standard_Boolean myDeletable = Standard_False;
};

#endif
