#pragma once

#include "fiscal_docs/models/ParametrosModelo.h"
#include "platform/Database.h"
#include "platform/printing/PrintServices.h"
#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <memory>

#include <QObject>
#include <QStringList>
#include <QWidget>

namespace tulva::platform { class Query; }

namespace tulva::fiscal_docs::models {

// The output engine of the document models: the data objects a run builds from the model's
// stored queries, the merge of their rows into copies of an office document, and their print.

// For every data query of the model, masters before details: the query "RBqry_" + NOME
// (COMANDO_SQL as stored) and its data source "RBds_" + NOME, owned by dono. The query's
// parameters are matched by name, without regard to case, with the parameter rows: each row
// binds the first parameter of its name, VALOR_DEFAULT typed by TIPO, an internal row Null.
// With relatorio, also the row source "RBpp_" + NOME (a FonteRelatorio) of each, for a report.
void CriaFontesDados(QObject* dono, platform::Database& banco, qint64 id, bool relatorio = false);

// The row source of a report model's data query, named "RBpp_" + NOME: the report's description
// names its data by NOME; the query is opened at the first use when it is closed.
class FonteRelatorio : public QObject {
    Q_OBJECT
public:
    FonteRelatorio(platform::Query& consulta, QObject* dono);
    platform::RowSource& linhas();

private:
    platform::Query& consulta_;
    platform::DatasetRowSource linhas_;
};

// The report of a report model (TIPO "R"): its MODELO is a page-report description
// (platform/printing/ReportDescription.h) over the row sources made by CriaFontesDados with
// relatorio; a description naming a source the model has not is refused with platform::Error.
std::unique_ptr<platform::Report> RelatorioDoModelo(QObject* dono, const ModeloDocumento& modelo);
// Each data query closed, and each parameter with an editor of its name in caixa (a QLineEdit,
// QDateEdit or QPlainTextEdit whose objectName is the parameter's, without regard to case)
// takes the editor's value typed by its row (a date: the editor's date; a number: the text read
// as a typed number; else the text; an empty text is Null). Then every list editor of caixa
// writes its lines into TULVA.CLAUSULA_IN under its "ordem" property: the key cleared, then one
// row a line (an empty list only clears).
void AtribuiValoresParametros(QObject* dono, platform::Connection& banco, qint64 id, QWidget* caixa);
// The lines of a list editor's text: one a line, none for an empty text.
QStringList LinhasLista(const QString& texto);
// Frees "RBqry_", "RBds_" and "RBpp_" + NOME of every data query of the model.
void LiberaFontesDados(QObject* dono, platform::Connection& banco, qint64 id);

// "OPENOFFICE" when the office suite (LibreOffice) is installed, else "NENHUM".
QString DetectaSoftware();

// Merges the model file (an ODT or DOCX; a legacy .doc is converted to ODT once with the office
// suite) with the rows of the model's top-level data queries (no master), opened when closed:
// each row gives one copy named after the model file with its number k (from 0 across all the
// top-level queries of the run) in pasta, every "<<FIELD>>" replaced by the row's field text.
// A model without data query gives one unmerged copy; a query without rows gives none. Detail
// queries are left as they are. Returns the copies in order.
QStringList MesclaDocumento(QObject* dono, platform::Connection& banco, qint64 id, const QString& arquivoModelo,
                            const QString& pasta);

// Prints the documents in order on the chosen queue with its copies: each converted to PDF with
// the office suite, handed to the print system (platform::sendFileToQueue), then the queue
// waited for (500 ms, then while it holds jobs) for at most limiteFilaMs. Returns the messages of
// what went wrong (a document not converted or refused, a queue still busy at the limit), each
// naming the document; the other documents are printed all the same.
QStringList ImprimeDocumentos(const QStringList& documentos, const platform::PrinterChoice& impressora,
                              const QString& pastaPdf, int limiteFilaMs);
// The queue wait's limit: the setting impressao/limite_fila_segundos (120 when unset), in ms.
int LimiteFilaImpressao();

} // namespace tulva::fiscal_docs::models
