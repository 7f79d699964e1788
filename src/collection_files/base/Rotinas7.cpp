// tulvacob's shared routines on DBXConnection.
#include "collection_files/base/Rotinas7.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "platform/Currency.h"
#include "platform/DBControls.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Messages.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tulva::cob {

// Gives the collection library its shared routines: database lookups, IN-clause rows, the
// switching of input controls and the export of a grid to a spreadsheet. The routines that need
// the database and are handed no connection obtain it from DBXConnection, which starts the library
// at each call and throws when no library object exists afterwards. The database and text routines
// lean on their frame counterparts, adding only the differences in result or accepted types. The
// export is a chain: ExportaGrid7 settles the file name with the user, GravaPlanilhaGrid7 builds
// the whole XML in memory, and the file is written in one go at the end.
platform::Connection& DBXConnection()
{
    IniciaBiblioteca7();
    if (!Global_Library) throw platform::Error(QStringLiteral("A aplicação hospedeira não criou sua aplicação Qt"));
    return Global_Library->DBXConnection.connection();
}

// A std::exception, whether raised while obtaining the connection or while reading the logo,
// becomes a null image, so callers test isNull() and a window or report can go on without a logo.
QImage LogotipoEmpresa7()
{
    try {
        return frame::LogotipoEmpresa(DBXConnection());
    } catch (const std::exception&) {
        return {};
    }
}

QString UsuarioBanco7() { return frame::UsuarioBanco(DBXConnection()); }

// The two empty outcomes stay distinct: no row returns an invalid QVariant, while a row whose
// column is Null returns a valid QVariant holding an empty text. Callers tell them apart with
// isValid(), not by comparing the text.
QVariant BuscaValor7(platform::Connection& banco, const QString& tabela, const QString& coluna,
                     const QString& colunaChave, const QVariant& valorChave, const QString& condicao,
                     const platform::Params& parametros)
{
    QVariant valor;
    if (!frame::BuscaValorEncontrado(banco, tabela, coluna, colunaChave, valorChave, condicao, parametros, valor))
        return {};
    return valor.isNull() ? QString() : valor.toString();
}

QVariant BuscaValor7(const QString& tabela, const QString& coluna, const QString& colunaChave,
                     const QVariant& valorChave, const QString& condicao, const platform::Params& parametros)
{
    return BuscaValor7(DBXConnection(), tabela, coluna, colunaChave, valorChave, condicao, parametros);
}

QVariant LeConfig7(const QString& coluna) { return frame::LeConfig(DBXConnection(), coluna); }
QVariant EmpresaAtual7() { return frame::EmpresaAtual(DBXConnection()); }
double ProximoSequencial7(const QString& nome) { return frame::ProximoSequencial(DBXConnection(), nome); }
QDateTime DataServidor7() { return frame::DataServidor(DBXConnection()); }
void LimpaClausulaIn7(int chave) { frame::LimpaClausulaIn(DBXConnection(), chave); }

void GravaClausulaIn7(platform::Connection& banco, int chave, const QVariant& valor)
{
    // Currency is tested ahead of the switch because a custom type gets its id at run time and so
    // can't be a case label; left to the switch it would end in the default branch and be refused.
    if (valor.metaType() == QMetaType::fromType<platform::Currency>()) {
        // Money goes to NUMERO as it is (bound exactly, as the connection binds a Currency).
        banco.execute(QStringLiteral("INSERT INTO tulva.clausula_in (chave, numero) VALUES (:chave, :dados)"),
                      {{QStringLiteral("chave"), chave}, {QStringLiteral("dados"), valor}});
        return;
    }
    // A variant can have a type and still be null, so null is mapped to UnknownType first and
    // lands in the default branch. The accepted types are a closed list: an Int 5 is stored, the
    // same 5 as LongLong raises the error.
    switch (valor.isNull() ? int(QMetaType::UnknownType) : valor.typeId()) {
    case QMetaType::Short: case QMetaType::Int: case QMetaType::UChar: case QMetaType::Float:
    case QMetaType::Double: case QMetaType::QDate: case QMetaType::QDateTime: case QMetaType::QString:
    case QMetaType::QByteArray:
        frame::GravaClausulaIn(banco, chave, valor);
        return;
    default:
        throw platform::Error(QStringLiteral("Tipo de dado inválido!"));
    }
}

void GravaClausulaIn7(int chave, const QVariant& valor) { GravaClausulaIn7(DBXConnection(), chave, valor); }

QString SubstituiTexto7(const QString& texto, const QString& padrao, const QString& substituto)
{
    return frame::SubstituiTexto(texto, padrao, substituto);
}

QString Criptografa7(const QString& modo, const QString& texto, const QString& prefixoChave)
{
    return frame::Criptografa(modo, texto, prefixoChave);
}

QStringList QuebraTexto7(const QString& texto, const QString& delimitadores)
{
    return frame::QuebraTexto(texto, delimitadores);
}

bool ExisteHomologacaoBoleto7(double contaCorrente, double especieCobranca)
{
    return frame::ExisteHomologacaoBoleto(DBXConnection(), contaCorrente, especieCobranca);
}

// Walks the object tree depth first. The container itself is never switched, only what lies inside
// it, and a null container is ignored.
void HabilitaControles7(QWidget* container, bool habilita)
{
    if (!container) return;
    for (QObject* filho : container->children()) {
        // children() also returns layouts, actions and other objects that are not widgets; the
        // cast drops them.
        auto* controle = qobject_cast<QWidget*>(filho);
        if (!controle) continue;
        // The recursion comes before the type tests and runs for every child widget, so panels and
        // group boxes, which match no branch below, still have their contents switched.
        HabilitaControles7(controle, habilita);
        if (auto* edit = qobject_cast<QLineEdit*>(controle)) {
            // A line edit inside a date edit belongs to it: the date edit is switched instead.
            if (!qobject_cast<QAbstractSpinBox*>(container)) edit->setReadOnly(!habilita);
        } else if (qobject_cast<QTextEdit*>(controle) || qobject_cast<QPlainTextEdit*>(controle)
                   || qobject_cast<QAbstractButton*>(controle) || qobject_cast<QDateTimeEdit*>(controle)
                   || qobject_cast<platform::DBRadioGroup*>(controle)) {
            controle->setEnabled(habilita);
        }
    }
}

namespace {

// The ampersand must be replaced first: the later replacements insert ampersands of their own, and
// "<" would otherwise end as "&amp;lt;" instead of "&lt;".
QString escapaXml(QString texto)
{
    return texto.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;")).replace(u'"', QStringLiteral("&quot;"));
}

// One cell of the sheet: numbers stay numbers, so the spreadsheet can add them up.
QString celula(const QVariant& valor)
{
    // Only the listed numeric types and Currency become Number cells. Dates, Booleans and texts go
    // out as escaped String cells, and an invalid value gives an empty String cell.
    switch (valor.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Double: case QMetaType::Float:
        return QStringLiteral("<Cell><Data ss:Type=\"Number\">%1</Data></Cell>").arg(valor.toString());
    default:
        if (valor.metaType() == QMetaType::fromType<platform::Currency>())
            return QStringLiteral("<Cell><Data ss:Type=\"Number\">%1</Data></Cell>")
                .arg(valor.value<platform::Currency>().toString());
        return QStringLiteral("<Cell><Data ss:Type=\"String\">%1</Data></Cell>").arg(escapaXml(valor.toString()));
    }
}

} // namespace

// An empty name, which means the dialog was cancelled, passes through unchanged. "lista" becomes
// "lista.xls", but "lista.2024" already has the suffix "2024", so it is kept and ExportaGrid7
// refuses it.
QString ArquivoExportacaoGrid7(const QString& escolhido)
{
    // A name typed without an extension gets the one the dialog offers, not a made-up ".Null".
    if (escolhido.isEmpty() || !QFileInfo(escolhido).suffix().isEmpty()) return escolhido;
    return escolhido + QStringLiteral(".xls");
}

void GravaPlanilhaGrid7(const QAbstractItemModel& grade, const QString& arquivo)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n<Worksheet ss:Name=\"Grid\">\n<Table>\n");
    const int colunas = grade.columnCount();
    xml += QStringLiteral("<Row>");
    // Titles are turned into text before celula sees them, so a column titled "2024" stays a
    // String cell.
    for (int c = 0; c < colunas; ++c) xml += celula(grade.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    xml += QStringLiteral("</Row>\n");
    for (int l = 0; l < grade.rowCount(); ++l) {
        xml += QStringLiteral("<Row>");
        for (int c = 0; c < colunas; ++c) {
            // A check-box column (a 0/1 flag) shows no text: the sheet takes its value.
            const QModelIndex i = grade.index(l, c);
            // Without this test the cell would be empty, as DisplayRole has no value there.
            // EditRole supplies the field's value, not the check state, where Qt writes "checked"
            // as 2.
            const bool marca = !grade.data(i, Qt::DisplayRole).isValid() && grade.data(i, Qt::CheckStateRole).isValid();
            xml += celula(grade.data(i, marca ? Qt::EditRole : Qt::DisplayRole));
        }
        xml += QStringLiteral("</Row>\n");
    }
    xml += QStringLiteral("</Table>\n</Worksheet>\n</Workbook>\n");
    // QSaveFile writes to a temporary file and replaces the target only in commit(). When open,
    // write or commit fails, the exception leaves an earlier file of that name as it was.
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(xml.toUtf8()) < 0 || !saida.commit())
        throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, saida.errorString()));
}

void ExportaGrid7(const QAbstractItemModel& grade, QWidget* janela)
{
    const QString arquivo = ArquivoExportacaoGrid7(platform::Dialogs::saveFileName(
        janela, QStringLiteral("Exportar dados do grid"), {}, QStringLiteral("Excel (*.xls)")));
    if (arquivo.isEmpty()) return;
    // The question about replacing comes before the extension check, so an existing "dados.csv" is
    // first confirmed and then refused. Nothing is written until both have passed.
    if (QFile::exists(arquivo) && !platform::Messages::confirmacao(QStringLiteral("Arquivo já existe. Deseja substituí-lo?")))
        return;
    if (QFileInfo(arquivo).suffix().toUpper() != u"XLS")
        throw platform::Error(QStringLiteral("Extensão de arquivo não suportada!"));
    GravaPlanilhaGrid7(grade, arquivo);
    platform::Messages::informacao(QStringLiteral("Exportação do grid concluída."));
}

} // namespace tulva::cob
