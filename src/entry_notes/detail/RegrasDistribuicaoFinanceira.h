#pragma once

#include "frame/Recusa.h"
#include "platform/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

namespace tulva::entry_notes::detail {

// The note's financial distribution (NOTA_ENTRADA_CUSTO) as rules over data: who may change or
// delete a line, the cost-system date, the line's checks before it is posted, and when the
// payables' commands open.

// The cost window's controls the refusals focus.
inline constexpr const char* kCampoObjetoCustoCusto = "DBEdit1";
inline constexpr const char* kCampoContaCusto = "DBEdit3";

// The refusal of the add command and the apportionment table for a note entered before the cost
// system started (both dates set, the system's later); none otherwise.
std::optional<frame::Recusa> RecusaDataSistemaCusto(const std::optional<QDate>& dataSistemaCusto,
                                                    const std::optional<QDate>& dataEntrada);

// A payable title of the note as the approval rule reads it.
struct TituloDistribuicao {
    QString situacaoAprovacao; // "A" approved, "V" endorsed, anything else
    QString origem;            // "P": a forecast, never counted
};

// The user's two rights (columns of TULVA_RH.FUNCIONARIO; Null when the user has no row) and the
// payment-approval setting.
struct DireitosDistribuicao {
    QVariant permiteExcluirDistribFin;
    QVariant alterarDistribuicao;
    int aprovacaoPagamento = 0;
};

enum class AcaoDistribuicao { Alterar, Excluir };

// Whether the user may change or delete a line of the note: without PERMITE_EXCLUIR_DISTRIB_FIN
// (0 or no row) neither; under the payment approval, an approved or endorsed title that is not a
// forecast, anywhere among the note's titles, needs ALTERAR_DISTRIBUICAO (0 refuses; Null allows).
// Every title of the note counts, whichever the payables grid shows.
std::optional<frame::Recusa> PermissaoDistribuicaoNota(AcaoDistribuicao acao, const DireitosDistribuicao& d,
                                                       const QList<TituloDistribuicao>& titulos);

// What the checks before a line is posted read, in one statement of the window.
struct FatosLinhaDistribuicao {
    bool unificado = false;             // plano_contas_unificado = 1
    QString codigoEmpenho;              // the line's commitment (empty: none)
    bool temObjeto = false;             // the line has a cost object
    QString conta;                      // the line's account number (empty: none)
    bool objetoEmpenhoPermitido = false; // commitment and object allowed for the user (mode's rule)
    int possuiObjetoCustoAnterior = 0;  // the cost window's account as it stood before the checks
    QString tipoGrupoEmpenho;           // the commitment's group type (empty: no group)
    bool contaEncontrada = false;       // the account number among the company's accounts
    bool contaComFilhos = false;        // ... and it has children
    QVariant codigoContaContabil;       // its key
    // Unified chart, after the account is read again for the commitment:
    int possuiObjetoCusto = 0;
    int possuiCentroCusto = 0;
    bool objetoDaConta = false;         // the line's object is active and linked to that account
    bool empenhoFinanceiro = false;     // active, financial commitment of a leaf account of the company
};

struct ChecagemLinhaDistribuicao {
    const char* nome;
    // The refusal when the line fails this check; none when it passes.
    std::optional<frame::Recusa> (*confere)(const FatosLinhaDistribuicao& f);
};
// "Permissao", "GrupoEmpenho", "Conta", "ObjetoDaConta", "CentroCusto", "EmpenhoFinanceiro", in
// that order; the last three only under the unified chart.
const std::array<ChecagemLinhaDistribuicao, 6>& ChecagensLinhaDistribuicao();
// The first refusal of the table, with the check's name; none when the line passes.
struct ResultadoLinhaDistribuicao {
    std::optional<frame::Recusa> recusa;
    QString checagem;
};
ResultadoLinhaDistribuicao ConfereLinhaDistribuicao(const FatosLinhaDistribuicao& f);

// The payables' add, change and delete commands as the distribution leaves them, with their menu
// items. Outside the cost system (a date missing, or the system's later) the distribution says
// nothing (none).
struct BotoesTitulosDistribuicao {
    bool adiciona = false, modifica = false, exclui = false;
};
struct EstadoDistribuicaoNota {
    std::optional<QDate> dataSistemaCusto, dataEntrada;
    platform::Currency aDistribuir;
    QString situacao;              // the note's SITUACAO
    int obrigatorioTituloPagar = 0; // vObrigatorioTituloPagar
    int creditoIcmsAtivoPermanente = 0;
};
std::optional<BotoesTitulosDistribuicao> BotoesTitulosPelaDistribuicao(const EstadoDistribuicaoNota& e);
// Whether the distribution lets the payables be made: outside the cost system always, inside it
// once nothing is left to distribute (the payables list's rules take it as an input).
bool NotaDistribuida(const EstadoDistribuicaoNota& e);

// The distribution group's height. Without lines, half the financial tab's height (its integer
// part); with lines, room for up to ten of them: the grid's header, the group's top and bottom
// panels, the room around the rows (the group's title and margins, the grid's frame and footer
// row) and the rows. Never below 115 pixels nor below one line's room.
struct MedidasGrupoDistribuicao {
    int alturaAba = 0;
    int linhas = 0;         // the distribution's lines
    int cabecalho = 0;      // the grid's header
    int painelSuperior = 0; // the apportionment table's panel, 0 while hidden
    int painelInferior = 0; // the commands' and totals' panel
    int moldura = 0;        // the group's title and margins, the grid's frame and footer row
    int linha = 0;          // one line of the grid
};
int AlturaGrupoDistribuicao(const MedidasGrupoDistribuicao& m);

} // namespace tulva::entry_notes::detail
