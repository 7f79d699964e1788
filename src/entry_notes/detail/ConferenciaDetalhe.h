#pragma once

#include "platform/DBGrid.h"

#include <QColor>
#include <QString>
#include <QVariant>

namespace tulva::entry_notes::detail {

// The conference tab's rules: which pages it shows, the pending-only filter of the note's
// divergences, the analysis button's caption and how the divergence and reception grids draw
// their cells. The window applies them; nothing here reads the database.

// The console's pages ("Divergências Compra", "Divergências Resolvidas") show only for a company
// whose note parameters use the divergence console (UTILIZA_CONSOLE_DIVERGENCIA 1); "Divergências
// Nota" always shows.
bool PaginasConsoleVisiveis(const QVariant& utilizaConsole);

// The console page's filter of the note's divergences: the pending ones ("P") only.
bool DivergenciaPendente(const QVariant& situacao);

// "Desfazer Envio" while the note is awaiting analysis ("O"), "Enviar para Análise" otherwise.
QString LegendaEnviarAnalise(const QString& situacaoNota);

// The background of a selected row of the conference's grids (the product's 6956042).
QColor CorSelecaoConferencia();

// A divergence row ("Divergências Nota", "Divergências Compra"): the text red for an obligatory
// divergence (TIPO "O"), black otherwise; a selected row white on the selection colour.
void EstiloDivergencia(const QVariant& tipo, bool selecionada, platform::CellStyle& estilo);

// The reception's weight difference: below zero red and bold, anything else (none included) black
// and regular; a selected row white on the selection colour, regular. The value itself is compared,
// so a loss of a fraction of a kilo is drawn as one.
void EstiloDiferencaPeso(const QVariant& diferenca, bool selecionada, platform::CellStyle& estilo);

} // namespace tulva::entry_notes::detail
