/*
 * Gives the collection forms short calls for the shared frame routines, filling in the library's
 * own database connection where one is needed. DBXConnection() is the entry point: the overloads
 * that take no connection go through it, so the library is initialised before their first query.
 * Text and encryption helpers pass straight through, while a few functions add rules of their own
 * on empty results, accepted types or failures.
 */
#include "collection_files/Rotinas7.h"

#include "collection_files/Biblioteca7.h"
#include "collection_files/TGlobal_Library.h"
#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "platform/DatabaseError.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tulva::cob {

platform::Connection& DBXConnection()
{
    // Initialisation must come before the test, so a Global_Library that is still null ends in a
    // readable error and not in a null dereference.
    IniciaBiblioteca7();
    if (!Global_Library) throw platform::Error(QStringLiteral("A aplicação hospedeira não criou sua aplicação Qt"));
    return Global_Library->DBXConnection.connection();
}

QImage LogotipoEmpresa7()
{
    // The logo is optional decoration: a failed connection or read that throws a std::exception
    // yields a null QImage, so callers test isNull() and need no handler.
    try {
        return frame::LogotipoEmpresa(DBXConnection());
    } catch (const std::exception&) {
        return {};
    }
}

QString UsuarioBanco7() { return frame::UsuarioBanco(DBXConnection()); }

QVariant BuscaValor7(platform::Connection& banco, const QString& tabela, const QString& coluna,
                     const QString& colunaChave, const QVariant& valorChave, const QString& condicao,
                     const platform::Params& parametros)
{
    // Keeps two cases apart: no row gives a null QVariant, while a row whose column is null gives
    // an empty string inside a valid QVariant. Callers such as B_NovoClick therefore use isNull()
    // as an existence test.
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
    // A null value is mapped to UnknownType whatever its declared type, so it is refused like an
    // unlisted one. QVariant(5) is an Int and passes; a qlonglong 5 throws.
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

void HabilitaControles7(QWidget* container, bool habilita)
{
    // Switches the controls inside the container, not the container itself. A null container is
    // accepted and does nothing.
    if (!container) return;
    for (QObject* filho : container->children()) {
        auto* controle = qobject_cast<QWidget*>(filho);
        if (!controle) continue;
        // Descends before looking at the control's own type, so fields nested in group boxes and
        // panels are reached at any depth.
        HabilitaControles7(controle, habilita);
        if (auto* edit = qobject_cast<QLineEdit*>(controle)) {
            // A line edit inside a date edit belongs to it: the date edit is switched instead.
            if (!qobject_cast<QAbstractSpinBox*>(container)) edit->setReadOnly(!habilita);
        } else if (qobject_cast<QTextEdit*>(controle) || qobject_cast<QPlainTextEdit*>(controle)
                   || qobject_cast<QAbstractButton*>(controle) || qobject_cast<QDateTimeEdit*>(controle)) {
            // Line edits only become read-only, which leaves their text selectable; these types
            // are disabled outright.
            controle->setEnabled(habilita);
        }
    }
}

} // namespace tulva::cob
