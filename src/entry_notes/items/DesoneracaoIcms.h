#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace tulva::entry_notes::items {

// What the item's exempted ICMS (desoneração) is computed from.
struct EntradaDesoneracao {
    QString metodo;                  // the setting calculo_faturamento: "METODO_M", "_E", "_H", "_O", "_P"
    // The note.
    QString suframa;                 // SUFRAMA
    QDate dataValidadeSuframa;       // DATA_VALIDADE_SUFRAMA (none: not valid)
    QDate dataEntrada;               // DATA_ENTRADA
    bool orgaoPublico = false;       // ORGAO_PUBLICO = 1
    // The company.
    bool exigeBeneficio = false;     // exige_beneficio_fiscal_icms = 1
    bool possuiBeneficio = false;    // an EMPRESA_BENEFICIO_ICMS row for the item's ICMS situation
    // The item's ICMS situation, as the form keeps it.
    int tipoTributacao = 0;          // V_CodigoTipoTributacao
    int diferimento = 0;             // V_Diferimento
    int tipoReducao = 0;             // V_CodigoTipoReducao
    // The item.
    double aliquota = 0;             // ALIQUOTA_DESONERACAO, percent
    double reducao = 0;              // REDUCAO_ICMS, percent
    double valorMercadoria = 0;      // VALOR_MERCADORIA
    double base = 0;                 // BASE_CALCULO_ICMS
    int possuiResolucao = 0;         // POSSUI_RESOLUCAO_ICMS_SEFAZ
    // The EFD adjustment code: the item's COD_AJUSTE_ICMS_DESONERADO when filled, else the
    // category's for the company's UF (purpose "ID"), empty when none.
    QString codigoAjuste;
};

// The item's three exemption fields, as they are and as they end.
struct Desoneracao {
    double valor = 0;                // VALOR_DESONERACAO
    QVariant motivo;                 // MOTIVO_DESONERACAO_ICMS: 7 SUFRAMA, 8 public body, 9 other; Null
    QVariant codigoAjuste;           // COD_AJUSTE_ICMS_DESONERADO; Null
};

// CalculaDesoneracaoIcms. A valid SUFRAMA registration or a public body (under METODO_M and
// METODO_H) exempts the rate on the base with reason 7 (8 for a public body without SUFRAMA);
// otherwise the tax type decides, under the company's benefit, between the exemption on the gross
// goods value (reason 9 and the adjustment code), the reduced one, the rate on the base (METODO_M
// without resolution), keeping or clearing a previous exemption. METODO_O and METODO_P leave a
// SUFRAMA note alone; an unknown method changes nothing.
//
// The amounts are not rounded: the column keeps what it is handed. A rate of 100 % has no gross
// value to exempt (the division by 1 - 100 % used to give no number): the exemption is cleared. A
// negative result means nothing and is stored as 0; a result of 0 or below keeps the reason and
// the code as they were.
Desoneracao CalculaDesoneracaoIcms(const EntradaDesoneracao& e, const Desoneracao& atual);

// CalculaValorDesonerado: the ICMS of the base less the exemption rate, and the part exempted,
// each rounded once to the cent, halves to the even cent: base 1000, rate 18 and exemption 10
// give 162.00 and 18.00.
struct ValorDesonerado {
    platform::Currency valorIcms;
    platform::Currency valorDesonerado;
};
ValorDesonerado CalculaValorDesonerado(platform::Currency base, platform::Currency aliquota,
                                       platform::Currency aliquotaDesoneracao);

} // namespace tulva::entry_notes::items
