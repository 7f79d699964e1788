#pragma once

#include "frame/Recusa.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::payables::detail {

// The cost split's rules over data ("Distribuição Financeira" of the payable detail).

// What the permission of one action reads once: the user's PERMITE_EXCLUIR_DISTRIB_FIN (no row
// counts as 0) and ALTERAR_DISTRIBUICAO (Null without a row), APROVACAO_PAGAMENTO, and the title's
// SITUACAO_APROVACAO and ORIGEM.
struct FatosPermissao {
    int permiteDistribuicao = 0;
    QVariant alterarDistribuicao;
    int aprovacaoPagamento = 0;
    QString situacaoAprovacao;
    QString origem;
};
// The action: 0 add, 1 change, 2 delete; one column governs all three.
enum class AcaoCusto { Adicionar = 0, Alterar = 1, Excluir = 2 };
// VerificaPermissaoDistribuicao as data: the refusal (information) or none. Without the right,
// none of the three; with it, an approved ("A") or endorsed ("V") title under the approval
// workflow needs ALTERAR_DISTRIBUICAO too (a forecast, origin "P", never does; a missing row
// does not refuse).
std::optional<frame::Recusa> PermissaoDistribuicao(AcaoCusto acao, const FatosPermissao& f);

// Verifica_Rateio's comparison: the title's value and the split's stored sum, both written with
// "##,###,###,##0.00", match only as equal texts (the two amounts at the cent: 33.333 and 33.337
// on 66.67 match). The refusal's text when they differ, none when they match.
std::optional<frame::Recusa> ConfereRateio(double valorTitulo, double somaRateio);

// The remainder warning after a delete: with totals, A_DISTRIBUIR when above 0; without (no row
// left), the title's value; both as the number's shortest text. A negative rest says nothing.
std::optional<QString> AvisoRestante(const std::optional<double>& aDistribuir, double valorTitulo);

} // namespace tulva::payables::detail
