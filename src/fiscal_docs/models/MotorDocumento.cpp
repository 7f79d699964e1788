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
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tulva::fiscal_docs::models {

using platform::Query;

namespace {

// The query parameter of the name, without regard to case; empty when the query has none.
QString ParametroDaConsulta(const Query& q, const QString& nome)
{
    for (const QString& p : q.paramNames())
        if (p.compare(nome, Qt::CaseInsensitive) == 0) return p;
    return {};
}

// A text typed by the parameter's row: a date and time, a number, or the text; empty is Null.
QVariant ValorTipado(TipoParametro tipo, const QString& texto)
{
    if (texto.trimmed().isEmpty()) return QVariant();
    switch (tipo) {
    case TipoParametro::Numero:
        if (const auto n = platform::parseTypedDecimal(texto)) return *n;
        throw platform::Error(QStringLiteral("Valor numérico inválido: %1").arg(texto));
    case TipoParametro::Data: {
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
    for (QWidget* w : caixa->findChildren<QWidget*>())
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0
            && (qobject_cast<QLineEdit*>(w) || qobject_cast<QDateEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)))
            return w;
    return nullptr;
}

Query* ConsultaDe(QObject* dono, const QString& nome)
{
    return dono->findChild<Query*>(QStringLiteral("RBqry_") + nome, Qt::FindDirectChildrenOnly);
}

} // namespace

FonteRelatorio::FonteRelatorio(platform::Query& consulta, QObject* dono) : QObject(dono), consulta_(consulta), linhas_(consulta) {}

platform::RowSource& FonteRelatorio::linhas()
{
    if (!consulta_.active()) consulta_.open();
    return linhas_;
}

std::unique_ptr<platform::Report> RelatorioDoModelo(QObject* dono, const ModeloDocumento& modelo)
{
    auto relatorio = platform::ReportFromDescription(modelo.modelo, [dono](const QString& nome) -> platform::RowSource* {
        for (auto* f : dono->findChildren<FonteRelatorio*>(Qt::FindDirectChildrenOnly))
            if (f->objectName().compare(QStringLiteral("RBpp_") + nome, Qt::CaseInsensitive) == 0) return &f->linhas();
        return nullptr;
    });
    if (relatorio->title.isEmpty()) relatorio->title = modelo.descricao;
    return relatorio;
}

void CriaFontesDados(QObject* dono, platform::Database& banco, qint64 id, bool relatorio)
{
    auto& conexao = banco.connection();
    const QList<ParametroModelo> parametros = ParametrosModelo(conexao, id, false);
    const platform::FormBuilder ui(dono, &banco);
    for (const ConsultaModelo& c : ConsultasDados(conexao, id)) {
        Query* q = ui.query(QStringLiteral("RBqry_") + c.nome, c.sql);
        ui.source(QStringLiteral("RBds_") + c.nome, q);
        if (relatorio) (new FonteRelatorio(*q, dono))->setObjectName(QStringLiteral("RBpp_") + c.nome);
        for (const ParametroModelo& p : parametros) {
            const QString nome = ParametroDaConsulta(*q, p.nome);
            if (nome.isEmpty()) continue;
            q->param(nome).setValue(p.interno ? QVariant() : ValorTipado(TipoDoParametro(p.tipo), p.valorDefault));
        }
    }
}

QStringList LinhasLista(const QString& texto)
{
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
        q->close();
        for (const QString& nome : q->paramNames()) {
            QWidget* editor = EditorDe(caixa, nome);
            if (!editor) continue;
            TipoParametro tipo = TipoParametro::Texto;
            for (const ParametroModelo& p : parametros)
                if (p.nome.compare(nome, Qt::CaseInsensitive) == 0) { tipo = TipoDoParametro(p.tipo); break; }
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
        frame::LimpaClausulaIn(banco, chave);
        for (const QString& linha : LinhasLista(lista->toPlainText()))
            frame::GravaClausulaIn(banco, chave, linha);
    }
}

void LiberaFontesDados(QObject* dono, platform::Connection& banco, qint64 id)
{
    for (const ConsultaModelo& c : ConsultasDados(banco, id))
        for (const char* prefixo : {"RBpp_", "RBds_", "RBqry_"})   // the row source before its query
            delete dono->findChild<QObject*>(QString::fromLatin1(prefixo) + c.nome, Qt::FindDirectChildrenOnly);
}

QString DetectaSoftware()
{
    return platform::officeAvailable() ? QStringLiteral("OPENOFFICE") : QStringLiteral("NENHUM");
}

QStringList MesclaDocumento(QObject* dono, platform::Connection& banco, qint64 id, const QString& arquivoModelo,
                            const QString& pasta)
{
    QString modelo = arquivoModelo;
    if (QFileInfo(modelo).suffix().compare(u"doc", Qt::CaseInsensitive) == 0)
        modelo = platform::convertWithOffice(modelo, QStringLiteral("odt"), pasta);
    const QFileInfo info(modelo);
    QList<ConsultaModelo> topo;
    for (const ConsultaModelo& c : ConsultasDados(banco, id))
        if (c.master == 0) topo.append(c);
    if (topo.isEmpty()) return {modelo};

    const QList<platform::ZipEntry> partes = platform::ReadZip(modelo);
    QStringList copias;
    for (const ConsultaModelo& c : topo) {
        Query* q = ConsultaDe(dono, c.nome);
        if (!q) continue;
        if (!q->active()) q->open();
        const QStringList campos = q->fieldNames();
        QHash<QString, QString> valores;
        for (q->first(); !q->eof(); q->next()) {
            for (const QString& campo : campos) valores.insert(campo.toUpper(), q->field(campo).asString());
            const QString copia = QDir(pasta).filePath(
                QStringLiteral("%1%2.%3").arg(info.completeBaseName()).arg(copias.size()).arg(info.suffix()));
            platform::WriteZip(copia, platform::mergeOfficeDocument(partes, valores), platform::ZipNames::Folders);
            copias.append(copia);
        }
    }
    return copias;
}

int LimiteFilaImpressao()
{
    const auto segundos = platform::parseInt(platform::setting(QStringLiteral("impressao/limite_fila_segundos")).trimmed());
    return (segundos && *segundos > 0 ? *segundos : 120) * 1000;
}

QStringList ImprimeDocumentos(const QStringList& documentos, const platform::PrinterChoice& impressora,
                              const QString& pastaPdf, int limiteFilaMs)
{
    QStringList falhas;
    for (const QString& documento : documentos) {
        const QString nome = QFileInfo(documento).fileName();
        try {
            const QString pdf = platform::convertWithOffice(documento, QStringLiteral("pdf"), pastaPdf);
            platform::sendFileToQueue(pdf, impressora.printer, std::max(1, impressora.copies), nome);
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
