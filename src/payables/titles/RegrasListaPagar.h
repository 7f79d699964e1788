#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace tulva::payables::titles {

// Rules of the payables list and of its title row, apart from the window: functions from data to
// data, tested without a database.

// The status blocks of the list for ABERTO, LIQUIDADO, VENCIDO ("S" or "N" each): open alone
// lists open titles not yet due (A, B); with settled, titles due today or later or settled (F);
// with overdue, every open title (A); settled alone (D); settled with overdue, titles whose due
// date passed, open or settled (C); overdue alone, open overdue titles (A, C). All three, none, or
// any other value (a parameter a caller left unset) choose no block.
QStringList BlocosSituacao(const QVariant& aberto, const QVariant& liquidado, const QVariant& vencido);

// How a searched text is bound to its parameter.
enum class ConversaoPesquisa { Texto, Numero, Data };

struct CampoPesquisa {
    QString item;      // the entry of the field list
    QString parametro; // the parameter of its block
    ConversaoPesquisa conversao;
};
// The entries of the field list in their order; an entry's position is its block's number
// ("CRITERIO-07").
const std::vector<CampoPesquisa>& CamposPesquisa();
// The name of a field's search block: "CRITERIO-" and its position in two digits.
QString BlocoPesquisa(int campo);
// The operator list of a field: "=", "<", "<=", ">", ">=", "<>" for the key, the three dates and
// the value; "Contendo", "Iniciado", "Finalizado" before the same six for the others. A position
// out of the list has none.
QStringList OperadoresCampo(int campo);

enum class CaixaPesquisa { Maiusculas, Minusculas, Identico };

// One search as the search group sets it.
struct PesquisaTitulos {
    int campo = 0;
    QString operador;
    QString texto;
    CaixaPesquisa caixa = CaixaPesquisa::Maiusculas;
};

// What a search switches on in the list statement: its block, the comparison written in the
// block's line (one of the operator list, LIKE for the three text forms) and the value bound to
// the block's parameter. The value is never part of the statement.
struct CondicaoPesquisa {
    QString bloco;
    QString operadorSql;
    QString parametro;
    QVariant valor;
};
// The condition of a search; none for an empty (blank) text. The text is trimmed and cased as
// chosen, wrapped in "%" for LIKE ("Contendo" both sides, "Iniciado" after, "Finalizado"
// before); the key and the value are read as typed numbers ("1.234,56"), the dates as dd/mm/yyyy.
// A field or operator not in the lists, or a text that is no number or date where one is needed,
// is refused with platform::Error, so the search stops before the statement runs.
std::optional<CondicaoPesquisa> MontaCondicaoPesquisa(const PesquisaTitulos& pesquisa);

// The colours of a grid row: selected in the focused grid, white text; else an open title due
// before today (the workstation's date) red, an open title not yet due blue, a settled one the
// grid's own (invalid colour).
QColor CorTexto(const QVariant& dataBaixa, const QVariant& vencimento, const QDate& hoje, bool selecionadaComFoco);
// Which picture the "PagFor" cell shows: the awaiting-return one (Image2) when RETORNO is not 0.
bool ImagemAguardandoRetorno(const QVariant& retorno);

// The "PagFor" box ticked ticks "Abertos" and "Vencidos" and clears "Liquidados"; "Liquidados"
// clicked clears "PagFor".
struct CaixasSituacao {
    bool abertos = true, liquidados = false, vencidos = false, pagfor = false;
};
CaixasSituacao MarcaPagFor(CaixasSituacao caixas);
CaixasSituacao ClicaLiquidados(CaixasSituacao caixas);

// Enter in the grid: the next column, from the last back to the first.
int ProximaColuna(int coluna, int colunas);

// TIPO_DESCONTO from the shown DESC_TIPO_DESCONTO: "P" for "%", "V" otherwise.
QString AjustaTipoDesconto(const QVariant& descTipoDesconto);
// DESC_TIPO_DESCONTO from TIPO_DESCONTO: "%" for "P", "$" for "V".
QString DescTipoDesconto(const QVariant& tipoDesconto);

// The emission-date window of a manual title: with `dias` above 0, the emission date must lie
// between today minus `dias` days and today, both included. The refusal's text (the titled box
// "Atenção") when outside; none inside, or with `dias` 0 or less (the window is off).
std::optional<QString> RecusaDataEmissao(const QDate& emissao, const QDate& hoje, int dias);
// habilitarDataEmissao: the window applies only to a title being inserted whose ORIGEM begins
// with "D", when DiasEmissaoAvulso is above 0.
bool HabilitarDataEmissao(bool inserindo, const QString& origem, int diasEmissaoAvulso);

// The text of SITUACAO_APROVACAO: "N" "Pendente", "V" "Vistado", "A" "Aprovado", "R" "Não
// Aprovado"; empty otherwise.
QString TextoSituacaoAprovacao(const QString& situacao);

} // namespace tulva::payables::titles
