#pragma once

#include "frame/ContaContabil.h"
#include "frame/Recusa.h"
#include "platform/Currency.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <optional>

namespace tulva::entry_notes::items {

// The item's cost distribution: the lines' checks as one ordered table, the new line's proposal,
// and the commitment's mode with its refusal.

inline constexpr const char* MsgSemSaldo = "Não há mais Saldo a ser Distribuído!!!";
inline constexpr const char* MsgValorMaiorSaldo = "Valor maior que saldo a ser Distribuído!!!";

// The cost-object window's controls the refusals focus.
inline constexpr const char* kCampoValorLinha = "DBEdit3";
inline constexpr const char* kCampoEmpenhoLinha = "DBEdit2";
inline constexpr const char* kCampoObjetoCustoLinha = "DBEdit1";
inline constexpr const char* kCampoBemLinha = "DBEdit4";
inline constexpr const char* kCampoCombustivelLinha = "edtQuantidadeComb";
inline constexpr const char* kCampoOrdemIndustrialLinha = "DBEditNROS";
inline constexpr const char* kCampoQuantidadeOsLinha = "DBEditQTOS";

// Where a line came from: typed in the cost-object window, or made from a trip expense or an
// apportionment table (neither is subject to the line checks).
enum class OrigemLinha { Digitada, DespesaViagem, TabelaRateio };

// A distribution line as the checks read it (the columns of OBJETO_CUSTO_ITEM_ENTRADA and the
// asset's code).
struct LinhaCusto {
    QVariant codigoEmpenho, codigoObjetoCusto, codigoBem, valor;
    QVariant quantidadeCombustivel, kmAtual, numOsManutencaoIndustrial, quantidadeOsManutencao;
    OrigemLinha origem = OrigemLinha::Digitada;
};

// The item's values the cap adds up, and the note's situation.
struct ItemCusto {
    QVariant valorMercadoria, despesasAcessorias, valorIpi, valorFrete, valorIcmsSt;
    QString situacaoNota;
};

// What the checks' reads return and what the cost-object window shows.
struct LeiturasLinhaCusto {
    platform::Currency outrasLinhas;     // VALOR of the item's other lines, same stock room
    bool mostraBem = false;              // the asset box (INFORMAR_EQUIPAMENTO_ITEM 1)
    bool mostraFrotas = false;           // "Frotas"
    bool mostraManutencao = false;       // "Manutenção Industrial"
    bool planoContasUnificado = false;
    QVariant idBem;                      // the asset of the line's code; Null: none
    QVariant baixaBem;                   // its DATA_BAIXA
    bool objetoDeBemBaixado = false;     // the first asset of the line's cost object is written off
    frame::ContaContabil conta;          // the commitment's account (unified chart)
    QList<QVariant> objetosAtivosDaConta; // the account's active cost objects
    bool contaValida = true;             // the account is a leaf of the company set, visible, by `referenciada`
    QList<QVariant> ordensServicoNota;   // the service orders behind the note's purchase orders
};

// The outcome: the values the checks wrote (ID_BEM, the account's cost object or its clearing)
// and the first refusal with the step that gave it.
struct ResultadoLinhaCusto {
    std::optional<frame::Recusa> recusa;
    QString passo;
    QVariantMap escreve;
};

struct PassoLinhaCusto {
    const char* nome;
    // false stops the table (a refusal set in the result)
    bool (*executa)(LinhaCusto& l, const ItemCusto& i, const LeiturasLinhaCusto& r, ResultadoLinhaCusto& res);
};
// "Limite", "Bem", "PlanoContas", "Combustivel", "Manutencao", in that order.
const std::array<PassoLinhaCusto, 5>& PassosLinhaCusto();
// The steps over a copy of the line; a line not typed passes untouched.
ResultadoLinhaCusto ConfereLinhaCusto(LinhaCusto l, const ItemCusto& i, const LeiturasLinhaCusto& r);

// The cap: the item's goods, expenses, IPI, freight and ICMS ST less its other lines, in cents
// with halves to the even cent.
platform::Currency LimiteLinha(const ItemCusto& i, platform::Currency outrasLinhas);

// A new line from the balance: nothing left (a balance below 0, or 0 with something distributed)
// refuses with "Não há mais Saldo a ser Distribuído!!!" (a negative balance used to be proposed);
// else the balance is the line's proposed value.
std::optional<frame::Recusa> ConfereNovaLinha(platform::Currency aDistribuir, platform::Currency distribuido);

// The commitment's mode: the item applied directly, the unified chart (chart mode: the setting
// not 0), or the user's own commitments.
enum class ModoEmpenho { AplicacaoDireta, PlanoContas, Usuario };
ModoEmpenho ModoEmpenhoDaLinha(bool aplicacaoDireta, int planoContasUnificado);
// The mode's refusal of a commitment its check does not find.
QString MensagemEmpenhoRecusado(ModoEmpenho modo);
// The commitments a mode offers, as "Descrição" and the code: one statement for the lookup
// (:codigo Null, the typed word in :wordsearch) and the check (:codigo the line's), so what the
// list offers the check accepts (in direct application the check used to accept any group type).
// Parameters :material, :empresa (the note's company), :nota, :referenciada (the note's indicator:
// 1 the accounts of the related notes' distribution, 2 the material group's stock-expense account).
// The chart mode's is also the valid account of the unified chart's line check.
QString SqlEmpenhosDoModo(ModoEmpenho modo);

} // namespace tulva::entry_notes::items
