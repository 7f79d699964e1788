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

// How a run builds its data objects and merges their rows. The defaults are the document-model
// window's run; another caller (the CT-e documents) changes only what differs.
struct OpcoesMotor {
    QString prefixoConsulta = QStringLiteral("RBqry_"); // the query objects: prefix + NOME
    bool parametrosDoModelo = true; // the model's parameter rows type and default the parameters
    // A detail query follows its master's data source "RBds_" + master NOME: its parameters take
    // the master row's fields of the same names, and the merge opens it again at every row of
    // its master (its own details after it).
    bool detalhesNoMestre = false;
    bool reabreTopo = false;   // each top-level query closed and opened again before the merge
    // Every row merged in turn into the model file itself (a placeholder filled by one row is
    // gone for the next); no top-level query or no row: nothing, and the file removed.
    bool umDocumento = false;
};

// For every data query of the model, masters before details: the query prefixoConsulta + NOME
// (COMANDO_SQL as stored) and its data source "RBds_" + NOME, owned by dono. With
// parametrosDoModelo, the query's parameters are matched by name, without regard to case, with
// the parameter rows: each row binds the first parameter of its name, VALOR_DEFAULT typed by
// TIPO, an internal row Null. With detalhesNoMestre, each detail is tied to its master's source.
// With relatorio, also the row source "RBpp_" + NOME (a FonteRelatorio) of each, for a report.
void CriaFontesDados(QObject* dono, platform::Database& banco, qint64 id, bool relatorio = false,
                     const OpcoesMotor& opcoes = {});
// The same over the model's data queries already read (ConsultasDados).
void CriaFontesDados(QObject* dono, platform::Database& banco, qint64 id, const QList<ConsultaModelo>& consultas,
                     bool relatorio = false, const OpcoesMotor& opcoes = {});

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
// Frees the query (prefixoConsulta), "RBds_" and "RBpp_" + NOME of every data query of the model.
void LiberaFontesDados(QObject* dono, platform::Connection& banco, qint64 id, const OpcoesMotor& opcoes = {});
// The same over the queries already read, with no database work (safe while a failed statement
// has left the transaction aborted).
void LiberaFontesDados(QObject* dono, const QList<ConsultaModelo>& consultas, const OpcoesMotor& opcoes = {});

// "OPENOFFICE" when the office suite (LibreOffice) is installed, else "NENHUM".
QString DetectaSoftware();

// Merges the model file (an ODT or DOCX; a legacy .doc is converted to ODT once with the office
// suite) with the rows of the model's top-level data queries (no master), opened when closed:
// each row gives one copy named after the model file with its number k (from 0 across all the
// top-level queries of the run) in pasta, every "<<FIELD>>" replaced by the row's field text.
// A model without data query gives one unmerged copy; a query without rows gives none. Detail
// queries are not merged (with detalhesNoMestre they are read at each row of their master, so a
// failing detail fails the merge). Returns the copies in order; with umDocumento, the one
// merged file (the model file itself, or its ODT) or none.
QStringList MesclaDocumento(QObject* dono, platform::Connection& banco, qint64 id, const QString& arquivoModelo,
                            const QString& pasta, const OpcoesMotor& opcoes = {});
// The same over the model's data queries already read (ConsultasDados).
QStringList MesclaDocumento(QObject* dono, const QList<ConsultaModelo>& consultas, const QString& arquivoModelo,
                            const QString& pasta, const OpcoesMotor& opcoes = {});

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
