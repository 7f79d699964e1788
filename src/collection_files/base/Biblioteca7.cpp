// tulvacob's start-up, DBSyncXE and the objects kept until LibExit.
#include "collection_files/base/Biblioteca7.h"

#include "collection_files/base/TF_PesquisaGlobal7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "frame/Sessao.h"
#include "frame/TF_Preview.h"
#include "platform/Ansi.h"
#include "platform/Error.h"

#include <QApplication>
#include <QRegularExpression>

namespace tulva::cob {

TGlobal_Library* Global_Library = nullptr;
TF_PesquisaGlobal7* F_PesquisaGlobal7 = nullptr;

namespace {

// The first line with the name wins, and the match is exact, which works because LinhasConexao has
// already upper-cased the names. A missing name and an empty value both give an empty string.
QString valorDe(const QStringList& linhas, const QString& nome)
{
    for (const QString& linha : linhas) {
        const qsizetype igual = linha.indexOf(u'=');
        if (igual >= 0 && linha.left(igual) == nome) return linha.mid(igual + 1);
    }
    return {};
}

// Start-up is tried again on each call, so an export called before the host had a QApplication can
// still succeed later.
TGlobal_Library& global()
{
    IniciaBiblioteca7();
    if (!Global_Library) throw platform::Error(QStringLiteral("A aplicação hospedeira não criou sua aplicação Qt"));
    return *Global_Library;
}

} // namespace

void IniciaBiblioteca7()
{
    if (Global_Library) return;
    // Widgets can't exist without a QApplication, so a plain QCoreApplication, or none, leaves
    // both globals null.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    Global_Library = new TGlobal_Library;
    F_PesquisaGlobal7 = new TF_PesquisaGlobal7;
    // The boletos and reports of the library preview and ask for a printer through our windows.
    frame::InstalaServicosImpressao();
}

QStringList LinhasConexao(QByteArrayView texto)
{
    QStringList linhas;
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    for (const QString& linha : platform::fromAnsi(texto).split(quebra, Qt::SkipEmptyParts)) {
        const qsizetype igual = linha.indexOf(u'=');
        if (igual < 0) continue;
        // Only the name is trimmed: " user name =a=b " becomes "USER NAME=a=b ", with the value's
        // second "=" and trailing space kept.
        linhas.append(linha.left(igual).trimmed().toUpper() + u'=' + linha.mid(igual + 1));
    }
    return linhas;
}

void DBSyncXE(const char* texto)
{
    platform::Database& banco = global().DBXConnection;
    const QStringList linhas = LinhasConexao(texto ? QByteArrayView(texto) : QByteArrayView());
    // A new connection text means a new login: drop the open connection and connect again.
    banco.close();
    banco.setServer(valorDe(linhas, QStringLiteral("SERVER NAME")), valorDe(linhas, QStringLiteral("USER NAME")),
                    valorDe(linhas, QStringLiteral("PASSWORD")));
    // The company has to be settled before open(), because the after-connect hook reads this
    // parameter to prepare the session. Removing it when absent keeps the previous login's company
    // from carrying over.
    const QString empresa = valorDe(linhas, QStringLiteral("DEFAULT COMPANY"));
    if (!empresa.isEmpty())
        banco.setParam(QStringLiteral("DEFAULT COMPANY"), empresa);
    else
        banco.removeParam(QStringLiteral("DEFAULT COMPANY"));
    banco.open();
}

void SetEmpresa(double empresa) { frame::DefineEmpresa(global().DBXConnection.connection(), empresa); }

void FinalizaBiblioteca7()
{
    // Each global is cleared before its object is deleted, so code reached from a destructor
    // doesn't find a pointer to a half-destroyed object.
    TF_PesquisaGlobal7* pesquisa = F_PesquisaGlobal7;
    F_PesquisaGlobal7 = nullptr;
    delete pesquisa;
    TGlobal_Library* global = Global_Library;
    Global_Library = nullptr;
    delete global;
    frame::RemoveServicosImpressao();
}

} // namespace tulva::cob
