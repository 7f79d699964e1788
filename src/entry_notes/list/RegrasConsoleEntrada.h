#pragma once

#include "entry_notes/list/PesquisaNotaEntrada.h"

#include <QString>

namespace tulva::entry_notes::list {

// The rules behind the console's grids and controls, as data to data.

// The status boxes of the notes tab, whose font colours (from the database) paint the notes.
enum class CaixaSituacaoNota { Nenhuma, Abertas, Advertencias, Divergentes, Canceladas, Denegadas, Fechadas, AgAnalise, Analisado };
// The box whose colour a note's row takes, by its SITUACAO letter ('D' Divergentes, 'A' Abertas,
// 'F' Fechadas, 'V' Advertências, 'C' Canceladas, 'R' Denegadas, 'O' Ag. Análise, 'L'
// Analisado); any other letter none (black). The export dialog knows the first six only.
CaixaSituacaoNota CaixaDaSituacao(const QString& situacao);
CaixaSituacaoNota CaixaDaSituacaoExportacao(const QString& situacao);

// The legend labels of the destined documents' tab, whose font colours paint its rows.
enum class LegendaImportacao { Nenhuma, Pendente, Manifestado, ManifestadoConfirmado, Desconhecimento, XmlBaixado };
// A row of that grid as its rule reads it (the texts of MDe, Cadastrado, XML, Evento,
// cienciaoperacao_confirmada and Situacao).
struct LinhaImportacao {
    QString mde;
    QString cadastrado;
    QString xml;
    QString evento;
    QString confirmacao;
    QString situacao;
};
struct EstiloImportacao {
    bool riscado = false;
    LegendaImportacao legenda = LegendaImportacao::Nenhuma;
};
// A document that is not "AUTORIZADA" (case ignored) is struck out and not coloured; otherwise the
// first of the rules a to f that matches gives its legend, events compared exactly (an empty one
// matches none of b, c, d), and anything else none.
EstiloImportacao EstiloLinhaImportacao(const LinhaImportacao& linha);

// Whether an "MDe" cell shows the manifest history's button: on the notes tab when the note was
// imported (IMPORTADA_D "Sim") or its latest event is a confirmation ("Sim/Confirmado"); on the
// destined documents' tab when MDe is "Sim" or "Sim/Confirmado".
bool HistoricoNaNota(const QString& importadaD, const QString& mde);
bool HistoricoNoDocumento(const QString& mde);

// What choosing a field of "&Campo" does to the search bar: the supplier's name and lookup shown
// for "Código Emitente" alone (the text narrowed to 50 pixels, 280 otherwise) and the operator
// "Contendo" for "Nome Emitente", "=" for the others.
struct BarraPesquisa {
    bool emitenteVisivel = false;
    int larguraTexto = 280;
    QString operador;
};
BarraPesquisa BarraDoCampo(int campo);

// Whether the situation boxes, the periods and their labels are enabled while the text is typed:
// not while an access key is searched.
bool FiltrosHabilitados(int campo, const QString& texto);

// Whether changing to a tab runs its search: the notes and Multi CT-e tabs always, the destined
// documents' tab only when its list holds no row.
bool PesquisaAoMudarAba(AbaConsole aba, bool importacaoVazia);

} // namespace tulva::entry_notes::list
