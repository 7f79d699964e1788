#pragma once

// The taxpayer registry's answer read as data: the flat record of one registration, the literal
// tag reader the answers are read with, the entity decoding and the walks of the "111" and "112"
// answers to an outcome code. No database and no network: the caller hands the lookups in.

#include <QString>

#include <functional>

namespace tulva::fiscal_docs::lookups {

// One registration of the registry's answer, every field a text.
struct TXMLCadastro {
    QString XML;              // the whole answer text (or the cached one)
    QString SituacaoRetorno;  // cStat: "111" one registration, "112" several; empty: no status read
    QString MotivoRetorno;    // xMotivo, or the failure's text
    QString SituacaoCadastro; // cSit: "1" an enabled taxpayer
    QString Nome, Fantasia, CNPJ, IE, Endereco, Numero, Bairro, Cidade, CEP, UF, RegimeApuracao, CNAE;
};

// The outcome codes of a registry query (ConsultaCNPJ) and of the registry dialog.
enum ResultadoCadastro : int {
    kHabilitado = 0,        // enabled; in the dialog also: the postal code was found
    kNaoHabilitado = 1,     // found, cSit not "1"
    kUfSemWebservice = 2,   // known to callers; never produced here
    kCepNaoEncontrado = 3,  // dialog only
    kCepSemComunicacao = 9, // dialog only
    kSemResposta = -1,      // no usable answer
};

// The characters between the first "<tag>" and the first "</tag>" when both occur, else empty.
// Literal: no attribute, namespace or nesting awareness.
QString GetValueTag(const QString& sTag, const QString& sXML);
// Case-sensitive containment.
bool FindString(const QString& sSubString, const QString& sString);

// The answer's entities decoded: the XML five, the HTML names of the Latin letters ("&atilde;",
// "&Ccedil;" ...), "&nbsp;" and numeric references (decimal and hexadecimal). An unknown or
// unterminated entity stays as written.
QString DecodificaEntidades(const QString& texto);

// "-" before the sixth character ("01310100" to "01310-100"); a text of five characters or
// fewer is returned as it is.
QString InsereHifenCep(const QString& cep);

// The municipality's name of an IBGE code in a UF, empty when unknown (TULVA_FIN.CIDADE).
using CidadePorCodigo = std::function<QString(const QString& codigoIbge, const QString& uf)>;

// The record's registration fields (cSit to CNAE) read from the first infCad of the answer; the
// city is xMun, or, when that is empty or "-", the name of cMun in the record's UF.
void PreencheCadastro(const QString& resposta, TXMLCadastro& cadastro, const CidadePorCodigo& cidade);

// The error reply of the emission server: an answer holding "EXCEPTION" or
// "EspdManNFeException" (case-sensitive), and its reason with both words, "|" and ";" removed
// (case ignored) until none is left.
bool RespostaDeErro(const QString& resposta);
QString MotivoDeErro(const QString& resposta);

// What one registry answer comes to: the outcome code and the record the caller reads.
struct AnaliseCadastro {
    int resultado = kSemResposta;
    TXMLCadastro cadastro;
    QString enderecoRegistro; // the dialog's first address choice: street number district city-UF
};

// The walk of an answer already read into `lido` (XML, status, reason and, for "111", its
// fields): "111" takes the registration, its postal code hyphenated, 0 when enabled else 1.
// "112" walks the infCad blocks in order and stops at the first that is enabled or whose IE is
// `ieCliente` (the customer's own registration, digits); without a stop the last block stays;
// the postal code is taken as received and hyphenated; an answer without any infCad gives -1.
// Any other status gives -1 with only XML, status and reason filled.
AnaliseCadastro AnalisaRetornoCadastro(const TXMLCadastro& lido, const QString& ieCliente, const CidadePorCodigo& cidade);

} // namespace tulva::fiscal_docs::lookups
