// The output engine of the document models: data objects, office merge and print.
#include "fiscal_docs/models/MotorDocumento.h"

#include "frame/ClausulaIn.h"
#include "platform/DataSource.h"
#include "platform/Error.h"
#include "platform/FormBuilder.h"
#include "platform/Numbers.h"
#include "platform/Office.h"
#include "platform/OfficeMerge.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/Zip.h"
#include "platform/printing/RawPrint.h"
#include "platform/printing/ReportDescription.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace tulva::fiscal_docs::models {

using platform::Query;

namespace {

// The query parameter of the name, without regard to case; empty when the query has none.
QString ParametroDaConsulta(const Query& q, const QString& nome)
{
    // The name comes back in the query's own spelling, so the result can be handed straight to
    // param(); of several that differ only in case, the first is taken.
    for (const QString& p : q.paramNames())
        if (p.compare(nome, Qt::CaseInsensitive) == 0) return p;
    return {};
}

// A text typed by the parameter's row: a date and time, a number, or the text; empty is Null.
QVariant ValorTipado(TipoParametro tipo, const QString& texto)
{
    // Blank text is Null whatever the type, and text of spaces alone counts as blank. Any other
    // text parameter is bound as typed, outer spaces included.
    if (texto.trimmed().isEmpty()) return QVariant();
    switch (tipo) {
    case TipoParametro::Numero:
        // Text that is no number ends in an exception rather than a Null, so a typing mistake
        // cannot silently widen or empty a result.
        if (const auto n = platform::parseTypedDecimal(texto)) return *n;
        throw platform::Error(QStringLiteral("Valor numérico inválido: %1").arg(texto));
    case TipoParametro::Data: {
        // The day-first form is tried before the ISO one; text that fits neither throws. The value
        // bound is midnight of that day.
        QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) d = QDate::fromString(texto.trimmed(), Qt::ISODate);
        if (!d.isValid()) throw platform::Error(QStringLiteral("Data inválida: %1").arg(texto));
        return QDateTime(d, QTime(0, 0));
    }
    default:
        return texto;
    }
}

QWidget* EditorDe(QWidget* caixa, const QString& nome)
{
    if (!caixa) return nullptr;
    // The search goes through every level of caixa. The class test skips captions and buttons,
    // whose text is no parameter value.
    for (QWidget* w : caixa->findChildren<QWidget*>())
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0
            && (qobject_cast<QLineEdit*>(w) || qobject_cast<QDateEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)))
            return w;
    return nullptr;
}

Query* ConsultaDe(QObject* dono, const QString& nome, const QString& prefixo = QStringLiteral("RBqry_"))
{
    // Only direct children of dono are searched and the case has to match, unlike the parameter
    // names. Null means that the query was not built or is already freed.
    return dono->findChild<Query*>(prefixo + nome, Qt::FindDirectChildrenOnly);
}

// The details of the query mestre (its id), each with its own details below it: closed deepest
// first, so that no detail still open reads a master already closed; opened master first, each
// at its master's current row.
void FechaDetalhes(QObject* dono, const QList<ConsultaModelo>& consultas, qint64 mestre, const QString& prefixo)
{
    // With query 1 on top, 2 under 1 and 3 under 2, a call for 1 closes 3, then 2, and leaves 1
    // alone. A query that names itself as master is skipped, since it would recurse without end.
    // The descent goes on below a query that has no object.
    for (const ConsultaModelo& c : consultas) {
        if (c.master != mestre || c.id == mestre) continue;
        FechaDetalhes(dono, consultas, c.id, prefixo);
        if (Query* q = ConsultaDe(dono, c.nome, prefixo)) q->close();
    }
}

void AbreDetalhes(QObject* dono, const QList<ConsultaModelo>& consultas, qint64 mestre, const QString& prefixo)
{
    for (const ConsultaModelo& c : consultas) {
        if (c.master != mestre || c.id == mestre) continue;
        Query* q = ConsultaDe(dono, c.nome, prefixo);
        if (!q) continue;
        // An open detail still holds the rows of the previous master row, so it is closed before
        // it is opened again. Its own details come after it because they read their parameters
        // from its current row. A detail without an object is passed over together with everything
        // below it.
        q->close();
        q->open();
        AbreDetalhes(dono, consultas, c.id, prefixo);
    }
}

} // namespace

// The row source refers to the query and does not own it, so the query has to outlive this object;
// LiberaFontesDados deletes in that order.
FonteRelatorio::FonteRelatorio(platform::Query& consulta, QObject* dono) : QObject(dono), consulta_(consulta), linhas_(consulta) {}

platform::RowSource& FonteRelatorio::linhas()
{
    if (!consulta_.active()) consulta_.open();
    return linhas_;
}

std::unique_ptr<platform::Report> RelatorioDoModelo(QObject* dono, const ModeloDocumento& modelo)
{
    auto relatorio = platform::ReportFromDescription(modelo.modelo, [dono](const QString& nome) -> platform::RowSource* {
        // A match opens its query at once, while the description is being read. The parameters
        // must therefore have their final values before this function is called, which is why
        // ProduzRelatorio calls AtribuiValoresParametros first.
        for (auto* f : dono->findChildren<FonteRelatorio*>(Qt::FindDirectChildrenOnly))
            if (f->objectName().compare(QStringLiteral("RBpp_") + nome, Qt::CaseInsensitive) == 0) return &f->linhas();
        return nullptr;
    });
    if (relatorio->title.isEmpty()) relatorio->title = modelo.descricao;
    return relatorio;
}

void CriaFontesDados(QObject* dono, platform::Database& banco, qint64 id, bool relatorio, const OpcoesMotor& opcoes)
{
    CriaFontesDados(dono, banco, id, ConsultasDados(banco.connection(), id), relatorio, opcoes);
}

void CriaFontesDados(QObject* dono, platform::Database& banco, qint64 id, const QList<ConsultaModelo>& consultas,
                     bool relatorio, const OpcoesMotor& opcoes)
{
    auto& conexao = banco.connection();
    // The internal rows are asked for too (visiveis false): they have to reach the loop below to
    // bind Null.
    const QList<ParametroModelo> parametros =
        opcoes.parametrosDoModelo ? ParametrosModelo(conexao, id, false) : QList<ParametroModelo>();
    const platform::FormBuilder ui(dono, &banco);
    QHash<qint64, platform::DataSource*> fontes;
    for (const ConsultaModelo& c : consultas) {
        Query* q = ui.query(opcoes.prefixoConsulta + c.nome, c.sql);
        fontes.insert(c.id, ui.source(QStringLiteral("RBds_") + c.nome, q));
        if (relatorio) (new FonteRelatorio(*q, dono))->setObjectName(QStringLiteral("RBpp_") + c.nome);
        // A row whose name the query does not use is passed over, so one list of parameters serves
        // all the queries of the model. A default that does not fit its type throws here, and the
        // objects already made stay with dono until LiberaFontesDados.
        for (const ParametroModelo& p : parametros) {
            const QString nome = ParametroDaConsulta(*q, p.nome);
            if (nome.isEmpty()) continue;
            q->param(nome).setValue(p.interno ? QVariant() : ValorTipado(TipoDoParametro(p.tipo), p.valorDefault));
        }
    }
    // Tied once every source exists: the rows come ordered by their master's id, which need not
    // put a master before its detail.
    if (!opcoes.detalhesNoMestre) return;
    // A master that is not among these queries has no source in the table, and its detail stays
    // untied. The cast holds because each source was made over a Query in the loop above.
    for (const ConsultaModelo& c : consultas)
        if (c.master != 0 && c.master != c.id)
            if (platform::DataSource* mestre = fontes.value(c.master))
                static_cast<Query*>(fontes.value(c.id)->dataset())->setMasterSource(mestre);
}

QStringList LinhasLista(const QString& texto)
{
    // "A\r\nB\r\n" splits into "A\r", "B\r" and an empty end, and gives A and B. Only one empty
    // end is dropped, so "A\n\n" gives A and an empty line. An empty text splits into one empty
    // string, which is dropped, leaving no lines.
    QStringList linhas = texto.split(u'\n');
    for (QString& l : linhas) if (l.endsWith(u'\r')) l.chop(1);
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

void AtribuiValoresParametros(QObject* dono, platform::Connection& banco, qint64 id, QWidget* caixa)
{
    const QList<ParametroModelo> parametros = ParametrosModelo(banco, id, false);
    for (const ConsultaModelo& c : ConsultasDados(banco, id)) {
        Query* q = ConsultaDe(dono, c.nome);
        if (!q) continue;
        // The query is left closed with its new values. The report's row source or the merge opens
        // it later, so the rows read are those of the values set here.
        q->close();
        for (const QString& nome : q->paramNames()) {
            QWidget* editor = EditorDe(caixa, nome);
            // A parameter without an editor keeps what CriaFontesDados bound: its default, or Null
            // for an internal one.
            if (!editor) continue;
            // A parameter that has an editor but no row in the model is read as text.
            TipoParametro tipo = TipoParametro::Texto;
            for (const ParametroModelo& p : parametros)
                if (p.nome.compare(nome, Qt::CaseInsensitive) == 0) { tipo = TipoDoParametro(p.tipo); break; }
            // The editor's class decides before the row's type: a date editor gives its date in
            // any case. A list binds its whole text, line breaks included, while its separate
            // lines go to the selection table below.
            if (auto* data = qobject_cast<QDateEdit*>(editor))
                q->param(nome).setValue(QDateTime(data->date(), QTime(0, 0)));
            else if (auto* lista = qobject_cast<QPlainTextEdit*>(editor))
                q->param(nome).setValue(ValorTipado(tipo, lista->toPlainText()));
            else
                q->param(nome).setValue(ValorTipado(tipo, qobject_cast<QLineEdit*>(editor)->text()));
        }
    }
    if (!caixa) return;
    for (auto* lista : caixa->findChildren<QPlainTextEdit*>()) {
        const int chave = lista->property("ordem").toInt();
        // The key is cleared even for an empty list, so that lines of an earlier run do not go on
        // selecting rows.
        frame::LimpaClausulaIn(banco, chave);
        for (const QString& linha : LinhasLista(lista->toPlainText()))
            frame::GravaClausulaIn(banco, chave, linha);
    }
}

void LiberaFontesDados(QObject* dono, platform::Connection& banco, qint64 id, const OpcoesMotor& opcoes)
{
    // This form reads the query names from the database first, so it needs a connection that can
    // still run a statement.
    LiberaFontesDados(dono, ConsultasDados(banco, id), opcoes);
}

void LiberaFontesDados(QObject* dono, const QList<ConsultaModelo>& consultas, const OpcoesMotor& opcoes)
{
    // A name that is not found gives a null pointer, and deleting null does nothing. The release
    // can therefore run before the first build, or twice in a row.
    for (const ConsultaModelo& c : consultas)
        for (const QString& prefixo : {QStringLiteral("RBpp_"), QStringLiteral("RBds_"), opcoes.prefixoConsulta})   // the row source before its query
            delete dono->findChild<QObject*>(prefixo + c.nome, Qt::FindDirectChildrenOnly);
}

QString DetectaSoftware()
{
    return platform::officeAvailable() ? QStringLiteral("OPENOFFICE") : QStringLiteral("NENHUM");
}

QStringList MesclaDocumento(QObject* dono, platform::Connection& banco, qint64 id, const QString& arquivoModelo,
                            const QString& pasta, const OpcoesMotor& opcoes)
{
    return MesclaDocumento(dono, ConsultasDados(banco, id), arquivoModelo, pasta, opcoes);
}

QStringList MesclaDocumento(QObject* dono, const QList<ConsultaModelo>& consultas, const QString& arquivoModelo,
                            const QString& pasta, const OpcoesMotor& opcoes)
{
    QList<ConsultaModelo> topo;
    for (const ConsultaModelo& c : consultas)
        if (c.master == 0) topo.append(c);
    if (topo.isEmpty() && opcoes.umDocumento) {
        QFile::remove(arquivoModelo);
        return {};
    }
    QString modelo = arquivoModelo;
    // The whole suffix is compared, so "carta.DOC" is converted and "carta.docx" is not. From here
    // on modelo differs from arquivoModelo only after a conversion, which the scope guard below
    // relies on.
    if (QFileInfo(modelo).suffix().compare(u"doc", Qt::CaseInsensitive) == 0) {
        modelo = platform::convertWithOffice(modelo, QStringLiteral("odt"), pasta);
        if (opcoes.umDocumento) QFile::remove(arquivoModelo);   // the merged ODT replaces it
    }
    if (topo.isEmpty()) return {modelo};
    const QFileInfo info(modelo);

    // The parts are read once. When each row gives a copy they stay unchanged, so every copy
    // starts with all its placeholders; with umDocumento each row's result replaces them and feeds
    // the next row.
    QList<platform::ZipEntry> partes = platform::ReadZip(modelo);
    QStringList copias;
    int linhas = 0;
    const auto mescla = [&](Query& q, const QStringList& campos) {
        QHash<QString, QString> valores;
        // The keys are upper case, so the case in which the SQL names its columns makes no
        // difference.
        for (const QString& campo : campos) valores.insert(campo.toUpper(), q.field(campo).asString());
        ++linhas;
        if (opcoes.umDocumento) {
            partes = platform::mergeOfficeDocument(partes, valores);
            return;
        }
        // The number is the count of copies written so far: carta.odt gives carta0.odt and
        // carta1.odt for two rows, and the next top-level query goes on with carta2.odt. The copy
        // is added to the list only once it is written.
        const QString copia = QDir(pasta).filePath(
            QStringLiteral("%1%2.%3").arg(info.completeBaseName()).arg(copias.size()).arg(info.suffix()));
        platform::WriteZip(copia, platform::mergeOfficeDocument(partes, valores), platform::ZipNames::Folders);
        copias.append(copia);
    };
    // An ODT made from a .doc is not left behind by a failed one-document merge.
    auto converte = qScopeGuard([&] {
        if (opcoes.umDocumento && modelo != arquivoModelo) QFile::remove(modelo);
    });
    for (const ConsultaModelo& c : topo) {
        Query* q = ConsultaDe(dono, c.nome, opcoes.prefixoConsulta);
        if (!q) continue;
        // Details are closed while their master moves and opened at its row, read once a row.
        if (opcoes.detalhesNoMestre) FechaDetalhes(dono, consultas, c.id, opcoes.prefixoConsulta);
        if (opcoes.reabreTopo) q->close();
        // A query that is already open keeps its rows unless reabreTopo asks for a new read;
        // first() then takes it back to its start.
        if (!q->active()) q->open();
        const QStringList campos = q->fieldNames();
        q->first();
        while (!q->eof()) {
            if (opcoes.detalhesNoMestre) AbreDetalhes(dono, consultas, c.id, opcoes.prefixoConsulta);
            mescla(*q, campos);
            if (opcoes.detalhesNoMestre) FechaDetalhes(dono, consultas, c.id, opcoes.prefixoConsulta);
            q->next();
        }
    }
    if (!opcoes.umDocumento) return copias;
    if (linhas == 0) {
        QFile::remove(modelo);
        return {};
    }
    // The file is written once, after the last row, so a failure in the middle of the rows leaves
    // an unconverted model file as it was. The guard is dismissed only after the write, so a
    // failed write still removes a converted ODT.
    platform::WriteZip(modelo, partes, platform::ZipNames::Folders);
    converte.dismiss();
    return {modelo};
}

int LimiteFilaImpressao()
{
    // Text that is no number, zero and negative values also fall back to 120 seconds. A setting of
    // 30 gives 30000.
    const auto segundos = platform::parseInt(platform::setting(QStringLiteral("impressao/limite_fila_segundos")).trimmed());
    return (segundos && *segundos > 0 ? *segundos : 120) * 1000;
}

QStringList ImprimeDocumentos(const QStringList& documentos, const platform::PrinterChoice& impressora,
                              const QString& pastaPdf, int limiteFilaMs)
{
    QStringList falhas;
    for (const QString& documento : documentos) {
        const QString nome = QFileInfo(documento).fileName();
        // The try stands inside the loop so that one document's failure does not stop the next.
        // Only platform::Error is collected; any other exception leaves the function and the list
        // of messages is lost.
        try {
            const QString pdf = platform::convertWithOffice(documento, QStringLiteral("pdf"), pastaPdf);
            // A copy count below one is raised to one.
            platform::sendFileToQueue(pdf, impressora.printer, std::max(1, impressora.copies), nome);
            // A wait that runs out is only reported: the document is already in the queue, and the
            // loop goes on with the next one.
            if (!platform::waitForQueue(impressora.printer, limiteFilaMs))
                falhas << QStringLiteral("A fila de impressão não esvaziou em %1 segundos após %2.")
                              .arg(limiteFilaMs / 1000).arg(nome);
        } catch (const platform::Error& e) {
            falhas << QString::fromUtf8(e.what());
        }
    }
    return falhas;
}

} // namespace tulva::fiscal_docs::models
