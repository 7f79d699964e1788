#pragma once

// The console's small rules, from data to data: the printer the server is asked to print on, the
// contingency reasons of a company's setting, the refusal of a process without control, and the
// marks of "Selecionar Todos". The console (TF_eDoc) calls them; nothing here touches a window
// or the database.

#include <QString>
#include <QStringList>
#include <QVector>

namespace tulva::fiscal_docs::console {

// The printer choice: the printer list's text when "Utilizar Gerenciador eDoc" is ticked and an
// item other than the first (the server's default printer) is chosen; else empty, so the server
// prints on its default printer.
QString ImpressoraSelecionadaEdoc(bool utilizaImpressaoEdoc, int indiceImpressora, const QString& impressora);

// The reasons of edoc_motivos_contingencia: the pieces between ";", trimmed, the empty ones left
// out.
QStringList MotivosContingencia(const QString& motivos);

// The processes an unreachable server blocks for the life of the console, and their warnings.
enum class ProcessoControlado { Envio, Cancelamento, Resolver };
QString MensagemSemControle(ProcessoControlado processo);

// The romaneio tab asks before selecting more than this many notes.
inline constexpr int kLimiteSelecaoRomaneio = 50;
// The marks "Selecionar Todos" leaves on `linhas` rows in the order shown: every row, or with
// `soPrimeiras` only the first kLimiteSelecaoRomaneio (the others cleared).
QVector<int> MarcasSelecionarTodos(int linhas, bool soPrimeiras);

} // namespace tulva::fiscal_docs::console
