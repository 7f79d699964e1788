#pragma once

#include <QString>
#include <QStringView>

// Where each field of a bank's return record lies, one table per layout, as the bank's layout
// reads: the collection component's readers (TgbBanco341/653, TgbBanco104) and the engine layer's
// return reading (collection_files) both read through these tables.
namespace tulva::boleto {

// A field of a fixed-width record: its first position (1-based, as the layouts count) and width.
struct Posicao {
    int inicio;
    int tamanho;

    int fim() const { return inicio + tamanho - 1; }
    // The field's characters as they stand; a line too short gives what it has of them.
    QStringView de(QStringView linha) const { return linha.mid(inicio - 1, tamanho); }
};

// CNAB 400 return of banks 341 and 653.
namespace retorno341 {
// header (first line)
inline constexpr Posicao Identificacao{1, 19};   // "02RETORNO01COBRANCA"
inline constexpr Posicao NomeCedente{47, 30};
inline constexpr Posicao Banco{77, 3};
inline constexpr Posicao DataArquivo{95, 6};     // ddmmyy
inline constexpr Posicao NumeroArquivo{109, 5};
// detail (first character "1")
inline constexpr Posicao TipoInscricao{2, 2};
inline constexpr Posicao Documento{4, 14};
inline constexpr Posicao Agencia{18, 4};
inline constexpr Posicao Conta{24, 5};
inline constexpr Posicao DigitoConta{29, 1};
inline constexpr Posicao SeuNumero{38, 25};
inline constexpr Posicao NossoNumero{63, 8};
inline constexpr Posicao Carteira{83, 3};
inline constexpr Posicao Ocorrencia{109, 2};
inline constexpr Posicao Valor{153, 13};
inline constexpr Posicao Especie{174, 2};
inline constexpr Posicao DespesaCobranca{176, 13};
inline constexpr Posicao Iof{215, 13};
inline constexpr Posicao Abatimento{228, 13};
inline constexpr Posicao Desconto{241, 13};
inline constexpr Posicao Juros{267, 13};
inline constexpr Posicao OutrosCreditos{280, 13};
inline constexpr Posicao DataCredito{296, 6};    // ddmmyy
inline constexpr Posicao NomeSacado{325, 30};
// read by the engine layer's return reading (Itaú's CNAB 400 return detail)
inline constexpr Posicao TipoRegistro{1, 1};     // "0" header, "1" detail, "9" trailer
inline constexpr Posicao DataOcorrencia{111, 6}; // ddmmyy
inline constexpr Posicao ValorPago{254, 13};     // the amount paid ("valor principal")
inline constexpr Posicao Erros{378, 8};          // up to four reason codes of two characters
} // namespace retorno341

// CNAB 240 return of bank 104.
namespace retorno104Cnab240 {
// file header (first line)
inline constexpr Posicao Banco{1, 3};
inline constexpr Posicao TipoRegistro{8, 1};     // "0"
inline constexpr Posicao TipoInscricao{18, 1};
inline constexpr Posicao Documento{19, 14};
inline constexpr Posicao CodigoCedente{33, 16};
inline constexpr Posicao Agencia{53, 5};
inline constexpr Posicao DigitoAgencia{58, 1};
inline constexpr Posicao Conta{59, 12};
inline constexpr Posicao DigitoConta{71, 1};
inline constexpr Posicao NomeCedente{73, 30};
inline constexpr Posicao Arquivo{143, 1};        // "2": a return
// batch header (second line)
inline constexpr Posicao Lote{9, 3};             // "T01"
inline constexpr Posicao NumeroArquivo{184, 8};
inline constexpr Posicao DataArquivo{192, 8};    // ddmmyyyy
// every detail
inline constexpr Posicao Segmento{14, 1};        // "T" or "U"
// segment T
inline constexpr Posicao Ocorrencia{16, 2};
inline constexpr Posicao NossoNumero{47, 10};
inline constexpr Posicao SeuNumero{59, 11};
inline constexpr Posicao Vencimento{74, 8};      // ddmmyyyy
inline constexpr Posicao Valor{82, 15};
inline constexpr Posicao TipoInscricaoSacado{133, 1};
inline constexpr Posicao DocumentoSacado{134, 15};
inline constexpr Posicao NomeSacado{149, 40};
inline constexpr Posicao DespesaCobranca{199, 15};
inline constexpr Posicao Motivos{214, 10};
// segment U
inline constexpr Posicao Juros{18, 15};
inline constexpr Posicao Desconto{33, 15};
inline constexpr Posicao Abatimento{48, 15};
inline constexpr Posicao Iof{63, 15};
inline constexpr Posicao OutrasDespesas{108, 15};
inline constexpr Posicao OutrosCreditos{123, 15};
inline constexpr Posicao DataCredito{146, 8};    // ddmmyyyy
// read by the engine layer's return reading (Caixa's SIGCB CNAB 240 return, segment U)
inline constexpr Posicao ValorPago{78, 15};
inline constexpr Posicao DataOcorrencia{138, 8}; // ddmmyyyy
} // namespace retorno104Cnab240

// CNAB 400 return of bank 104.
namespace retorno104Cnab400 {
// header (first line)
inline constexpr Posicao Identificacao{1, 19};   // "02RETORNO01COBRANCA"
inline constexpr Posicao NomeCedente{47, 30};
inline constexpr Posicao Banco{77, 3};
inline constexpr Posicao DataArquivo{95, 6};     // ddmmyy
inline constexpr Posicao NumeroArquivo{390, 5};
// detail (first character "1")
inline constexpr Posicao TipoInscricao{2, 2};
inline constexpr Posicao Documento{4, 14};
inline constexpr Posicao Agencia{18, 4};
inline constexpr Posicao Conta{22, 11};
inline constexpr Posicao DigitoConta{33, 1};
inline constexpr Posicao SeuNumero{38, 25};
inline constexpr Posicao NossoNumero{63, 10};
inline constexpr Posicao Ocorrencia{80, 3};
inline constexpr Posicao Carteira{107, 2};
inline constexpr Posicao Valor{153, 13};
inline constexpr Posicao DespesaCobranca{176, 13};
inline constexpr Posicao Iof{215, 13};
inline constexpr Posicao Abatimento{228, 13};
inline constexpr Posicao Desconto{241, 13};
inline constexpr Posicao Juros{267, 13};
inline constexpr Posicao OutrosCreditos{280, 13};
inline constexpr Posicao DataCredito{294, 6};    // ddmmyy
inline constexpr Posicao NomeSacado{325, 30};
// read by the engine layer's return reading (Caixa's CNAB 400 return detail)
inline constexpr Posicao TipoRegistro{1, 1};     // "0" header, "1" detail, "9" trailer
inline constexpr Posicao DataOcorrencia{111, 6}; // ddmmyy
inline constexpr Posicao ValorPago{254, 13};
} // namespace retorno104Cnab400

} // namespace tulva::boleto
