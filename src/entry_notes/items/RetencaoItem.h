#pragma once

#include "platform/Currency.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::items {

using platform::Currency;

// The item's social-security withholding as functions over the item's values: the principal rate
// by the supplier's regime, the base proposed when the box is checked, the procedure's answer
// applied and the totals.

// A supplier contributing on its gross revenue takes the tax type's CPRB rate, any other its
// principal rate.
Currency AliquotaPrincipalRetencao(bool previdenciaSobreReceitaBruta, Currency aliquotaPrincipal, Currency aliquotaCprb);

// The base proposed when the box is checked with a base of 0: goods + expenses, less the note
// discount share unless discounts are left out of the taxes. nullopt: a base already typed stays.
std::optional<Currency> BaseRetencaoProposta(Currency baseAtual, Currency mercadoria, Currency despesas, Currency desconto,
                                             bool naoConsideraDesconto);

struct ValoresRetencao {
    Currency baseCalculo, aliquota;                 // PREV_BASE_CALCULO, PREV_ALIQUOTA
    Currency retencaoPrincipal, subcontratado, processoPrincipal; // PREV_RETENCAO_PRINCIPAL, _SUBCONTRATADO, PREV_VALOR_PROCESSO_PRINCIPAL
    Currency base15, aliquota15, base20, aliquota20, base25, aliquota25;
    Currency retencaoAdicional, processoAdicional; // PREV_RETENCAO_ADICIONAL, PREV_VALOR_PROCESSO_ADICIONAL
    Currency totalPrincipal, totalAdicional, totalGeral;
    friend bool operator==(const ValoresRetencao&, const ValoresRetencao&) = default;
};

// The totals, unrounded: principal − subcontracted − processes, additional − processes, their sum.
void TotalizaRetencaoPrevidencia(ValoresRetencao& v);

// The procedure's two results applied while the row is edited: each retention unless its release
// box keeps the typed value; then the totals. A row not edited keeps every value.
struct ResultadoProcedimento {
    Currency principal, adicional;
};
void AplicaRetencaoPrevidencia(ValoresRetencao& v, const ResultadoProcedimento& p, bool emEdicao, bool liberaPrincipal,
                               bool liberaAdicional);

// TULVA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA with the item's bases and rates and 0
// in its two in/out values.
ResultadoProcedimento CalcularImpostosPrevidencia(platform::Connection& banco, const ValoresRetencao& v);

// A tax type valid for the note's entry category: of entry, with the social-security retention,
// for every category (PERMITIR_TODAS_CATEGORIAS Null or 1) or linked to this one; one statement.
struct TipoImpostoRetencao {
    QString descricao;
    Currency aliquotaPrincipal, aliquotaCprb, aliquota15, aliquota20, aliquota25;
    bool aliquotasDiversas = false; // PERMITIR_ALIQUOTAS_DIVERSAS not 0
};
std::optional<TipoImpostoRetencao> LeTipoImpostoRetencao(platform::Connection& banco, const QVariant& codigo,
                                                         const QVariant& categoria);
// The supplier's PREVIDENCIA_SOBRE_RECEITA_BRU is 1.
bool PrevidenciaSobreReceitaBruta(platform::Connection& banco, const QVariant& fornecedor);
extern const char* const kTipoImpostoNaoEncontrado; // the warning of a tax type not found
// The lookup's list of the tax types valid for the entry category :categoria ("Código", "Nome").
QString SqlPesquisaTiposImpostoRetencao();
// The lookup's list of the service classifications ("Código", "Descrição").
extern const char* const kSqlPesquisaTiposServicoRetencao;
// The description of the service classification of that code; nullopt when there is none.
std::optional<QString> LeTipoServicoRetencao(platform::Connection& banco, const QVariant& codigo);
extern const char* const kTipoServicoNaoEncontrado; // the warning of a service type not found

} // namespace tulva::entry_notes::items
