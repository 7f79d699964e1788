#pragma once

#include "entry_notes/items/ImpostoItemEntrada.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::items {

// What the fiscal tables say of the item's three situations and its CFOP. A code without a row
// reads as 0 in every column (an ICMS situation not found is tax type 0).
struct LinhasSituacao {
    int tipoIcms = 0;          // SITUACAO_TRIBUTARIA.CODIGO_TIPO_TRIBUTACAO (1 = taxed)
    int substituicao = 0;      // SUBSTITUICAO_TRIBUTARIA
    int tipoReducao = 0;       // CODIGO_TIPO_REDUCAO (0 = no base reduction)
    int diferimento = 0;       // DIFERIMENTO
    int tipoIpi = 0;           // SITUACAO_TRIBUTARIA_IPI.CODIGO_TIPO_TRIBUTACAO
    int tipoPisCofins = 0;     // SITUACAO_TRIBUTARIA_PIS_COFINS.CODIGO_TIPO_TRIBUTACAO (1, 3: with values)
    int incideCustoMedio = 0;  // NVL(INCIDE_CUSTO_MEDIO, 0)
    QString tipoNatureza;      // NATUREZA_OPERACAO.TIPO_NATUREZA: "DE", "FE", "EI"; empty without a row
};

// The four rows in one statement, on the caller's connection (entry situations of IPI and
// PIS/COFINS, operation "E").
LinhasSituacao LeLinhasSituacao(platform::Connection& banco, const QString& situacaoIcms, const QString& situacaoIpi,
                                const QString& situacaoPisCofins, const QVariant& cfop);

// Which bases and values the caller wants recomputed (verifica_situacao's flags after pergunta,
// which changes nothing).
struct AtualizacoesSituacao {
    bool base = false, valorImposto = false, baseIpi = false, valorIpi = false, basePisCofins = false,
         baseIss = false, valorPis = false, valorCofins = false, valorIss = false, valorDesoneracao = false;
    friend bool operator==(const AtualizacoesSituacao&, const AtualizacoesSituacao&) = default;
};

// The released-value boxes the callers read: a checked box keeps its typed value.
struct CaixasLiberadas {
    bool baseIcms = false, icms = false, ipi = false, pis = false, cofins = false, iss = false, desoneracao = false;
};

// Every caller of verifica_situacao and the flags it passes, as one table (AtualizacoesDe).
enum class ChamadaSituacao {
    ValorMercadoria,        // goods value, discount value, freight, purchase quantity, unit value, discount %
    ValorIpi,               // the IPI value
    SituacaoIcms,           // the ICMS situation's first call
    SituacaoIcmsLiminar,    // its second call, a changed situation and a supplier with the injunction
    ReducaoIcms,            // the ICMS reduction
    BaseIcms,               // the ICMS base
    Diferimento,            // the deferral
    AliquotaDesoneracao,    // the exemption rate
    IcmsDestacado,          // the highlighted ICMS
    FormatoSt,              // the ST retained format
    BaseIpi,                // the IPI base
    SituacaoPisCofins,      // the PIS/COFINS situation
    BasePisCofins,          // the PIS base, the COFINS base
    AliquotaPis,            // the PIS rate
    AliquotaCofins,         // the COFINS rate
    BaseAliquotaIss,        // the ISS base and rate
    AtualizaIcmsDestacado,  // the highlighted ICMS's refresh
    AliquotaIcms,           // the ICMS rate
    AliquotaIpi,            // the IPI rate
    NaoConsideraDesconto,   // "Não Considerar Desconto nos Impostos"
    SituacaoIpi,            // the IPI situation: its value unless released, its base when it changed
    BaseIva,                // the IVA base: the tax value when it changed
    AliquotaIva,            // the IVA rate: the base and the tax value when it changed
    SemAtualizacao,         // the opening and the item's before-post
};
// mudou: the handler's own old and new values differ; liminar: the note's supplier has the
// ICMS-exclusion injunction (AtualizaIcmsDestacado).
AtualizacoesSituacao AtualizacoesDe(ChamadaSituacao chamada, const CaixasLiberadas& liberadas, bool mudou = false,
                                    bool liminar = false);

// The item row's values read and written by the run. Amounts and rates are exact; the products
// of the IPI, PIS/COFINS and ISS values are kept at four places, so that a column of two rounds
// the exact product on storing.
struct ValoresItem {
    QString situacaoIcms;                   // CODIGO_SITUACAO_TRIBUTARIA
    Currency valorMercadoria, valorFrete, valorIpi, valorTotal;
    bool destacaIpiBaseIcms = false;        // DESTACA_IPI_BASE_CALCULO_ICMS = 1
    Currency despesas, desconto;            // DESPESAS_ACESSORIAS, DESCONTO_NOTA (the shares)
    Currency icms, reducaoIcms, baseIcms, valorIcmsNfe, icmsDiferido;
    int tipoTributacao = 0;                 // codigo_tipo_tributacao
    Currency valorIcmsDestacado, aliquotaDesoneracao, valorDesoneracao;
    Currency baseSt, aliquotaSt, reducaoSt, valorSt;
    QVariant formatoStRetido;
    Currency baseStRetido, aliquotaStRetido, reducaoStRetido, valorStRetido;
    Currency ipi, baseIpi, valorIpiNfe;
    Currency basePis, baseCofins, aliquotaPis, aliquotaCofins, valorPis, valorCofins;
    Currency baseIss, aliquotaIss, valorIss;
    friend bool operator==(const ValoresItem&, const ValoresItem&) = default;
};

// What the run reads of the note, its category, the form and the settings.
struct ContextoSituacao {
    bool executa = true;                    // executaVerificaSituacao
    QString situacaoNota;                   // "F": never recomputed
    bool impostoAutomatico = false;         // vImpostoEntradaAutomatico
    Currency aliqNew;                       // the ICMS rate last typed
    bool transferenciaIcms = false;         // NOTA_TRANSFERENCIA_ICMS = 1
    bool regimeEspecial = false;            // POSSUI_REGIME_ESPECIAL = 1
    bool creditoCiap = false;               // the note's CREDITO_CIAP is not 0
    Currency descontoNota;                  // DESCONTOS when the note-discount edit is enabled, else 0
    Currency totalNota;                     // TOTAL_PRODUTOS + VALOR_SERVICO
    Currency despesasNota;                  // DESPESAS_ACESSORIAS
    bool notaComplemento = false;           // CATEGORIA_NOTA_COMPLEMENTO is not 0
    bool buscaBaseIcms = true;              // BuscaBaseICMS: neither an import nor a complement
    bool naoConsideraDesconto = false;      // cbNaoConsideraDesconto checked
    bool emEdicao = true;                   // the item in edit or insert
    bool pais5860 = false, moedaNacional = false;
    bool situacaoMudou = false;             // one of the three situation pairs differs
};

// Controls' states the run decides; nullopt leaves the control as it is.
struct ControlesSituacao {
    std::optional<bool> diferencialAliquota, aliquotaInterna, aliquotaEstadoOrigem; // DBEdit45, DBEdit37, Edt_AliquotaEstadoOrigem
    bool baseDiferencial = false;                          // DBEditBASEDIFERENCIAL and CKLIBERABASEDIF
    std::optional<bool> reducaoIcms;                       // DBEdit16
    bool aproveitamentoSt = false;                         // its group, base and value edits
    std::optional<bool> aliquotasAproveitamentoSt;         // its rate and reduction edits
    bool semAproveitamentoSt = false;                      // its group and format combo
    bool retidoSt = false;                                 // the retained base, rate, reduction and value edits
    bool diferido = false;                                 // edtIcmsDiferido
    // The stock-credit boxes, set when a situation changed outside automatic taxes.
    std::optional<bool> creditaIcms, creditaIcmsSt, creditaIpi, creditaPis, creditaCofins;
};

struct ResultadoSituacao {
    bool executou = false;                  // false: not showing yet, or a note in "F"
    ValoresItem valores;
    ControlesSituacao controles;
    // The situation facts the form keeps for the exemption.
    int diferimento = 0, tipoReducao = 0;
    QString codigoSituacaoTributaria;
    Currency valorIcmsDesonerado, valorDesonerado; // V_Valor_ICMS, V_Valor_Desonerado
};

// The call points the run makes in its course: the DIFAL recomputation after the ICMS, and the
// PIS/COFINS base deduction under a highlighted ICMS (goods, E, D, freight).
struct PassosSituacao {
    std::function<void(ValoresItem&)> recalculaDifalItem;
    std::function<void(ValoresItem&, Currency, Currency, Currency, Currency)> deduzBasePisCofinsLiminar;
};

// verifica_situacao's computation over the rows read: the differential-rate fields, the reduction,
// ICMS ST, the deferral, the ICMS and the note's shares (CalculaImpostoItemEntrada), the IPI,
// PIS/COFINS and ISS, the stock-credit boxes and the exempted ICMS, from the item's values to the
// values to write and the controls' states. The ICMS is computed with the tax type of the
// situation now on the item (the run used to take the previous situation's type, stored with the
// rate rules of the new one, right after a change).
ResultadoSituacao CalculaSituacao(const ContextoSituacao& c, const LinhasSituacao& linhas, const ValoresItem& item,
                                  const AtualizacoesSituacao& a, const OutrosItensNota& outros,
                                  const PassosSituacao& passos = {});

} // namespace tulva::entry_notes::items
