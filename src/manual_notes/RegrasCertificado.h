#pragma once

#include "platform/printing/MatrixPage.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace tulva::manual_notes {

// The rules of the certificate and transit-guide form (TF_Rel_Nota_Avulsa_Certificado_Inspecao) as
// data to data: the printer geometry a configured layout name gives, the "DIVERSOS" decision, the
// memo lines' line breaks, and the five totals blocks as position tables.

// What a layout name sets on the form's printer; a property left empty keeps its value.
struct GeometriaImpressora {
    std::optional<int> linhas;
    std::optional<int> colunas;
    std::optional<platform::LinesPerInch> lpp;
    std::optional<platform::Pitch> fonte;
    friend bool operator==(const GeometriaImpressora&, const GeometriaImpressora&) = default;
};

// Whether the guide layout of that name needs the edible-products check before its geometry is
// known (the lorquest and pirelsa_alimentos guides). The name is trimmed, compared exactly.
bool GuiaVerificaComestivel(const QString& layout);
// The guide's geometry by the trimmed layout name (lines and columns 44 and 136 are set before
// it); `comestivel` is the edible check's result for the names that need it.
GeometriaImpressora GeometriaGuia(const QString& layout, int comestivel = 0);
// The certificate's geometry by the trimmed layout name (nothing preset).
GeometriaImpressora GeometriaCertificado(const QString& layout);

// The consignee and destination of the first row against those of the row just printed: both
// must differ for the blocks to print "DIVERSOS", and the decision is taken once per form.
struct EstadoDiversos {
    QString Consignatario_Fim, Destino_Fim;
    bool ImprimeDiversos = false;
    bool ChecouDiversos = false;
};
void VerificaDiversos(EstadoDiversos& estado, const QString& consignatarioIni, const QString& destinoIni,
                      const QString& consignatario, const QString& destino);

// Every carriage return or line feed within the text's trimmed length replaced by one blank; the
// text otherwise as given (not trimmed).
QString RemoveChar(const QString& linha);

// What a totals block reads: the current row of Q_Relatorio, the form's totals and fields, its
// edit boxes, the company parameter IMPRIME_DADOS_CERTIFICADO (true only when it is 1), the
// document manager's document (company name and city), the billing method and the block's firm
// texts (settings).
struct DadosTotais {
    QString NOTAS, PONTO_EMBARQUE, REMETENTE, EMBARCADOR, ESTABELECIMENTO_ORIGEM, DESTINO, CIDADE;
    QDate DATA_EMISSAO;
    QDate hoje;
    double Total_Peso = 0, Total_Quantidade = 0;
    QString Consignatario_Ini;
    bool ImprimeDiversos = false;
    int Col = 0;
    QString edSerie, edGrau1, edGrau2, edMeioTransporte, edNumeroLacre, EdtSif, edtEstabelecimentoOrigem;
    int edVias = 0;
    QString horaLacre; // the seal time in the long time format
    bool imprimeDados = false;
    QString NOME_EMPRESA, CIDADE_EMPRESA;
    bool metodoC = false; // calculo_faturamento is "METODO_C"
    QString registroPlanta, nomeFirma, firmaComRegistro;
};

enum class BlocoTotais {
    CertificadoSanitario,        // ImprimeTotaisCertificadoSanitario
    CertificadoSanitarioOrtembe, // ImprimeTotaisCertificadoSanitarioOrtembe
    GuiaTransitoOrtembe,         // ImprimeTotaisGuiaTransitoOrtembe (the same block)
    GuiaTransitoNuvari,          // ImprimeTotaisGuiaTransitoNuvari
    GuiaTransitoDastrelo,        // ImprimeTotaisGuiaTransitoDastrelo
};

// The section of the settings file holding a block's firm texts (registro_planta, nome_firma,
// firma_registro; each empty by default).
QString SecaoTextosFirma(BlocoTotais bloco);

// The texts a block places, in the order of its table: line, column (Col added), text and font
// (17 cpi, the place-and-date line the normal font).
std::vector<platform::MatrixText> TextosTotais(BlocoTotais bloco, const DadosTotais& dados);

} // namespace tulva::manual_notes
