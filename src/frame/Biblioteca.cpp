// Start-up of tulvafat and tulvafin, and DBSync on the host's connection.
#include "frame/Biblioteca.h"

#include "frame/MostraFormulario.h"
#include "frame/Sessao.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_Erro.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "frame/TF_PesquisaGlobal5Report.h"
#include "frame/TF_Preview.h"
#include "frame/Traducao.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Uncaught.h"

#include <QApplication>

namespace tulva::frame {

TDataModule_Library* DataModule_Library = nullptr;
TF_Erro* F_Erro = nullptr;
TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

const QString kPrefixo = QStringLiteral("*BDE*");

template <typename T> void libera(T*& objeto)
{
    T* o = objeto;
    objeto = nullptr;
    delete o;
}

int IdiomaDosParametros(const QStringList& linhas)
{
    platform::Database leitor(QStringLiteral("parametros"));
    leitor.setParams(linhas);
    if (!leitor.hasParam(QStringLiteral("LANGUAGE"))) return 1;
    const QString texto = leitor.param(QStringLiteral("LANGUAGE")).trimmed();
    const auto idioma = platform::parseInt(texto);
    if (!idioma || *idioma < 1)
        throw platform::Error(QStringLiteral("Idioma inválido nos parâmetros de sessão: \"%1\"").arg(texto));
    return *idioma;
}

} // namespace

void IniciaBiblioteca()
{
    if (DataModule_Library) return;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return; // the host has no application yet
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    if (!F_PesquisaGlobal5Report) F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    F_Erro = new TF_Erro;
    // Reports and matrix jobs of the library preview and ask for a printer through our windows.
    InstalaServicosImpressao();
    DataModule_Library = new TDataModule_Library;
    InstalaTradutor();
    platform::setUncaughtHandler([](std::exception_ptr erro) { MostraErro(erro); });
}

QStringList LeParametrosSessao(platform::Connection& connection)
{
    // The read and the delete are one statement inside a transaction (a savepoint when the host
    // has one open), so refused rows stay for the host to see.
    platform::Transaction leitura(connection);
    platform::Result linhas = connection.exec(QStringLiteral(R"(
        DELETE FROM tulva.tulva_session
         WHERE name LIKE :prefixo || '%'
        RETURNING name, value, n_value)"),
        {{QStringLiteral("prefixo"), kPrefixo}});
    std::vector<std::pair<double, QString>> ordenadas;
    for (int r = 0; r < linhas.rowCount(); ++r) {
        const QString nome = linhas.value(r, 0).toString().mid(kPrefixo.size()).trimmed();
        if (nome.isEmpty() || nome.contains(u'='))
            throw platform::Error(QStringLiteral("Parâmetro de sessão inválido: \"%1\"").arg(linhas.value(r, 0).toString()));
        ordenadas.emplace_back(linhas.value(r, 2).toDouble(), nome + u'=' + linhas.value(r, 1).toString());
    }
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList resultado;
    for (auto& [ordem, linha] : ordenadas) resultado.append(linha);

    // Refuse bad values now, before anything of the session changes.
    IdiomaDosParametros(resultado);
    platform::Database leitor(QStringLiteral("parametros"));
    leitor.setParams(resultado);
    EmpresaDosParametros(leitor);

    leitura.commit();
    return resultado;
}

void DBSync(PGconn* handle)
{
    IniciaBiblioteca();
    if (!DataModule_Library) throw platform::Error(QStringLiteral("A aplicação hospedeira não criou sua aplicação Qt"));
    platform::Database& banco = DataModule_Library->Data_Base;
    banco.close();
    auto hospedeira = platform::Connection::borrow(handle);
    const QStringList parametros = LeParametrosSessao(*hospedeira);
    banco.setParams(parametros);
    DefineIdioma(IdiomaDosParametros(parametros));
    banco.attach(handle);
}

void FinalizaBiblioteca()
{
    libera(F_PesquisaGlobal);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal5);
    libera(F_Erro);
    libera(DataModule_Library);
    RemoveServicosImpressao();
    RemoveTradutor();
    platform::setUncaughtHandler({});
}

void DescarregaBiblioteca()
{
    // Windows still open go before the code they run is unmapped.
    if (QCoreApplication::instance()) LiberaJanelasNaoModais();
    // The application object owns the report lookup dialog; it goes when the library unloads,
    // and only while the application still exists.
    if (QCoreApplication::instance()) libera(F_PesquisaGlobal5Report);
}

} // namespace tulva::frame
