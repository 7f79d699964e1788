#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::entry_notes::detail {

// The payables group's three commands. A command a rule leaves as it was is an empty optional.
struct BotoesTitulosPagar {
    std::optional<bool> incluir;   // b_add_vencimento
    std::optional<bool> modificar; // b_modifica_vencimento
    std::optional<bool> excluir;   // b_exclui_vencimento
};

// What the commands' rules look at: the note's situation letter, whether the list holds a current
// title and whether that title is a withheld tax's payable (SEQUENCIAL_TRIBUTACAO_ENTRADA set),
// the category's flags (OBRIGATORIO_TITULO_PAGAR, the expense contract, the ICMS credit on fixed
// assets) and whether the note's financial distribution is complete (the distribution group's
// answer; the payable commands stay off while it is not).
struct EstadoTitulosPagar {
    QString situacao;
    bool possuiTitulo = false;
    bool tituloImpostoRetido = false;
    int obrigatorioTituloPagar = 0;
    int contratoDespesa = 0;
    int creditoIcmsAtivoPermanente = 0;
    bool distribuicaoCompleta = true;
};

// On every move in the list: a closed note keeps what its close set; a withheld tax's payable may
// be modified, never deleted; an empty list allows neither.
BotoesTitulosPagar BotoesAposRolagem(const EstadoTitulosPagar& e);

// By the category: a category whose notes carry no payables of their own turns all three off; an
// expense contract allows only the modify of its instalment once one exists; any other category
// leaves them.
BotoesTitulosPagar BotoesPorCategoria(const EstadoTitulosPagar& e);

// One withheld tax type without its payable's configuration: code and description.
struct ImpostoRetidoSemConfiguracao {
    QVariant codigo;
    QString descricao;
};

// The warning naming the withheld tax types that make a payable but have no configuration, one
// line each. The lines break on a line feed: the message box breaks on nothing else (a carriage
// return alone would run the types together on one line).
QString TextoImpostosRetidosSemConfiguracao(const QList<ImpostoRetidoSemConfiguracao>& tipos);

// The number formats of the payment protocol by the company's country: 5860 prints the note's and
// the title's numbers dashed, any other the title's as a plain number; without a configuration row
// (no country) the numbers print as they are (empty formats).
struct MascarasProtocolo {
    QString notaEntrada;
    QString titulo;
};
MascarasProtocolo MascarasProtocoloPorPais(const std::optional<int>& codigoPais);

// A number printed through a display format of the kind "000-###-#######;0;_": '0' a digit always
// shown, '#' a digit shown when the number reaches it, other characters as written (a literal
// dropped with the blank digits before it); the section after the first ';' is the zero's text.
// An empty format prints the number as it is.
QString FormataNumeroProtocolo(const QVariant& numero, const QString& formato);

} // namespace tulva::entry_notes::detail
