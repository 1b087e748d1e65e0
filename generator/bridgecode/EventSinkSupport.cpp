// The helpers that a bridge's event sinks call, copied by the generator into
// each bridge's C++ that has a sink: the section "EventSinkHelpers" once per
// bridge, "EventRecordCheck" once where a sink checks a record argument.
//
// The code of a section is copied as it stands here, tabs and all, so that it
// reads like the rest of the generated file; lines that start with "//" at
// the margin (these notes) are not copied. This file is also compiled on its
// own, so that the compiler checks the text before any bridge holds it.
#include <windows.h>
#include <oaidl.h>
#include <jni.h>

// @copy EventSinkHelpers

// The index in rgvarg of the event's parameter `arg`. Named arguments come
// first in rgvarg, wherever the positional index stands; positional ones
// follow in reverse order. A parameter the caller did not pass gives -1, and
// so does every parameter when the caller names more arguments than it
// passes (their indexes would lie past its array).
int brivelGetParamIndex( int arg, DISPPARAMS * param, int cArgs )
{
	if ( param->cNamedArgs > param->cArgs ) return -1;
	for ( int i = 0; i < (int) param->cNamedArgs; i++ ) {
		if ( param->rgdispidNamedArgs[i] == arg )
			return i;
	}
	int index = (int) param->cArgs - 1 - arg;
	if ( index < (int) param->cNamedArgs || index >= (int) param->cArgs ) return -1;
	return index;
}

// An event's argument as its event declares it (`vt`), read through `use`:
// a value of another type converted into `own` (the sink clears it); a
// reference must point at the declared type, since the sink writes back
// through it, and must point somewhere (a null one is refused as an argument
// of the wrong type is); VT_INT reads as VT_I4, VT_UINT as VT_UI4, an
// IDispatch as an IUnknown, no object as a null one, and VT_NULL as an absent
// string or date (a null string, the zero date).
HRESULT brivelEventArgument( VARIANTARG * arg, VARTYPE vt, VARIANTARG * own, VARIANTARG * use )
{
	*use = *arg;
	if (( V_VT( arg ) & VT_BYREF ) && V_BYREF( arg ) == NULL ) return E_POINTER;
	if ( vt == VT_EMPTY ) return S_OK;
	VARTYPE types[2] = { V_VT( arg ), vt };
	for ( int i = 0; i < 2; i++ ) {
		VARTYPE base = (VARTYPE) ( types[i] & ~VT_BYREF );
		if ( base == VT_INT ) base = VT_I4;
		else if ( base == VT_UINT ) base = VT_UI4;
		else if ( base == VT_DISPATCH ) base = VT_UNKNOWN;
		types[i] = (VARTYPE) (( types[i] & VT_BYREF ) | base );
	}
	if ( types[0] == types[1] ) return S_OK;
	if ( vt & VT_BYREF ) return DISP_E_TYPEMISMATCH;
	if ( vt == VT_UNKNOWN && ( V_VT( arg ) == VT_EMPTY || V_VT( arg ) == VT_NULL )) {
		V_VT( use ) = VT_UNKNOWN;
		V_UNKNOWN( use ) = NULL;
		return S_OK;
	}
	if ( V_VT( arg ) == VT_NULL && ( vt == VT_BSTR || vt == VT_DATE )) {
		V_VT( use ) = vt;
		if ( vt == VT_BSTR ) V_BSTR( use ) = NULL;
		else V_DATE( use ) = 0;
		return S_OK;
	}
	if ( FAILED( VariantChangeType( own, arg, 0, vt ))) return DISP_E_TYPEMISMATCH;
	*use = *own;
	return S_OK;
}

// An event's argument that the sink reads as it comes (`vt`), read through
// `use`: it must be of the type read, since the reader would otherwise take
// a value of another size, or a pointer that is none, as its own, and a
// reference must not be null. By value, or also by reference where `either`
// (the reader takes both); integers of one width count as one type (their
// bits are read as they are), an IDispatch as an IUnknown; VT_ARRAY alone is
// an array of any elements (the converters check them).
HRESULT brivelEventArgumentHeld( VARIANTARG * arg, VARTYPE vt, bool either, VARIANTARG * use )
{
	*use = *arg;
	if (( V_VT( arg ) & VT_BYREF ) && V_BYREF( arg ) == NULL ) return E_POINTER;
	VARTYPE types[2] = { V_VT( arg ), vt };
	if ( either ) types[0] = (VARTYPE) (( types[0] & ~VT_BYREF ) | ( vt & VT_BYREF ));
	for ( int i = 0; i < 2; i++ ) {
		VARTYPE base = (VARTYPE) ( types[i] & VT_TYPEMASK );
		if ( base == VT_UI1 ) base = VT_I1;
		else if ( base == VT_UI2 ) base = VT_I2;
		else if ( base == VT_INT || base == VT_UINT || base == VT_UI4 ) base = VT_I4;
		else if ( base == VT_UI8 ) base = VT_I8;
		else if ( base == VT_DISPATCH ) base = VT_UNKNOWN;
		types[i] = (VARTYPE) (( types[i] & ~VT_TYPEMASK ) | base );
	}
	if ( types[1] == VT_ARRAY ) types[0] = (VARTYPE) ( types[0] & ~VT_TYPEMASK );
	return types[0] == types[1] ? S_OK : DISP_E_TYPEMISMATCH;
}

// A refused event reaches no listener method: the listener's
// TavoOnEventError hears of it (a server-side sink's object is no listener),
// and the source gets the refusal as the answer.
static HRESULT brivelRefuseEvent( JNIEnv * brivelJniEnv, jobject brvJavaObject, bool serverSide, const char * event, const char * error, HRESULT hr )
{
	if ( brivelJniEnv == NULL || serverSide ) return hr;
	jclass brivelListenerClass = brivelJniEnv->GetObjectClass( brvJavaObject );
	jmethodID brivelMethod = brivelListenerClass == NULL ? NULL : brivelJniEnv->GetMethodID( brivelListenerClass, "TavoOnEventError", "(Ljava/lang/String;Ljava/lang/String;)V" );
	if ( brivelListenerClass != NULL ) brivelJniEnv->DeleteLocalRef( brivelListenerClass );
	if ( brivelMethod != NULL ) {
		jstring brivelFnString = brivelJniEnv->NewStringUTF( event );
		jstring brivelErrorString = brivelFnString == NULL ? NULL : brivelJniEnv->NewStringUTF( error );
		if ( brivelErrorString != NULL ) brivelJniEnv->CallVoidMethod( brvJavaObject, brivelMethod, brivelFnString, brivelErrorString );
		if ( brivelFnString != NULL ) brivelJniEnv->DeleteLocalRef( brivelFnString );
		if ( brivelErrorString != NULL ) brivelJniEnv->DeleteLocalRef( brivelErrorString );
	}
	if ( brivelJniEnv->ExceptionCheck()) brivelJniEnv->ExceptionClear();
	return hr;
}

// @copy EventRecordCheck

// A record that the sink reads and writes as its event declares it: the
// caller's IRecordInfo must say that size and, where the record has one,
// that identifier, before a byte of it is touched (a record of another type,
// or of another version of the type, would be read or overwritten past its
// end). No record is nothing to touch; a record without an identifier may
// come without its information (it has no identifier to find one by), and
// is then taken as declared.
static bool brivelEventRecordIs( VARIANTARG * arg, const GUID * guid, ULONG size )
{
	if ( V_RECORD( arg ) == NULL ) return true;
	IRecordInfo * info = V_RECORDINFO( arg );
	if ( info == NULL ) return guid == NULL;
	ULONG actual = 0;
	if ( FAILED( info->GetSize( &actual )) || actual != size ) return false;
	GUID named;
	return guid == NULL || ( SUCCEEDED( info->GetGuid( &named )) && IsEqualGUID( named, *guid ));
}
