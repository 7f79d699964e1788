#pragma once

// The console on the `edoc_console` seed against the emission server's stand-in, with the NF-e
// room installed (send, resolve, cancellation, export) and the printing room: romaneio 71's
// notes 7101-7151 of company 1 keyed by their ids (7105, 7112 ... authorised), company 4 without
// electronic notes. Each test runs inside one transaction rolled back at the end.

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/nfe/EnvioNFe.h"
#include "fiscal_docs/printing/ImpressaoEdoc.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tulva::test {

namespace console = fiscal_docs::console;
namespace nfe = fiscal_docs::nfe;
namespace printing = fiscal_docs::printing;

// The key of romaneio note `nota` of company 1, form 1.
inline QString ChaveCancelamento(int nota)
{
    return QStringLiteral("5026031234567800019055001%1%2%3").arg(nota, 9, 10, QChar(u'0')).arg(1).arg(nota, 9, 10, QChar(u'0'));
}

class ConsoleCancelamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        Semeia(banco(), {"empresa", "edoc_console"});
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        banco().execute(QStringLiteral(
            "UPDATE tulva_nfe.nota_fiscal SET chave_acesso = '5026031234567800019055001' || lpad(id_nota_fiscal::text, 9, '0') "
            "|| '1' || lpad(id_nota_fiscal::text, 9, '0') WHERE id_nota_fiscal BETWEEN 7101 AND 7151"));
        // The authorised notes as the server holds them.
        for (int n = 7105; n <= 7151; n += 7) {
            host::ServicoEmissaoLocal::Documento d;
            d.chave = ChaveCancelamento(n);
            d.situacao = QStringLiteral("AUTORIZADA");
            d.cstat = QStringLiteral("100");
            d.motivo = QStringLiteral("Autorizado o uso da NF-e");
            d.protocolo = QStringLiteral("15026000000%1").arg(n);
            d.numero = QString::number(n);
            d.serie = QStringLiteral("1");
            d.xml = host::ServicoEmissaoLocal::Fixture(QStringLiteral("nfe_autorizada.xml"))
                        .replace(QStringLiteral("50260312345678000190550010000005011000005017"), d.chave);
            servidor.defineDocumento(d);
        }
        janela = std::make_unique<console::TF_eDoc>(nullptr, Configuracao());
        nfe::InstalaNFe(*janela);
        printing::InstalaImpressao(*janela);
    }
    void TearDown() override
    {
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    static console::ConfiguracaoEdoc Configuracao()
    {
        console::ConfiguracaoEdoc c;
        c.tempoLimiteMs = 20000;
        return c;
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // Marks exactly the given notes on the romaneio tab.
    static void marca(console::TF_eDoc& j, const QList<int>& notas)
    {
        platform::Query& q = *j.Q_Romaneio;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.field(QStringLiteral("SEL")).setValue(notas.contains(q.field(QStringLiteral("ID_NOTA_FISCAL")).asInteger()) ? 1 : 0);
            q.post();
        }
    }
    // The console opened on romaneio 71 (or on one note) and `passo` run in it.
    void noConsole(const std::function<void(console::TF_eDoc&)>& passo, int nota = 0)
    {
        bool rodou = false;
        ui.onModal([passo, &rodou](QDialog& d) {
            rodou = true;
            passo(static_cast<console::TF_eDoc&>(d));
            return int(QDialog::Accepted);
        });
        if (nota) janela->gerenciarNFe(nota);
        else {
            frame::GravaClausulaIn(banco(), 14, 71); // the entry clears the key on its way out
            janela->gerenciarRomaneio();
        }
        ASSERT_TRUE(rodou);
    }
    QString situacao(int id)
    {
        return banco().scalar(QStringLiteral("SELECT situacao FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id"), {{QStringLiteral("id"), id}})
            .toString();
    }
    // The calls of a package routine, "note:argument" in order.
    QStringList rotinas(const QString& rotina)
    {
        QStringList v;
        const auto r = banco().exec(QStringLiteral("SELECT id_nota || coalesce(':' || argumento, '') FROM tulva_nfe.pkg_nota_fiscal_chamada "
                                                   "WHERE rotina = :r ORDER BY ordem"),
                                    {{QStringLiteral("r"), rotina}});
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toString();
        return v;
    }
    QList<host::ServicoEmissaoLocal::Chamada> chamadas(const QString& caminho) const
    {
        QList<host::ServicoEmissaoLocal::Chamada> v;
        for (const auto& c : servidor.chamadas())
            if (c.caminho == QStringLiteral("/ManagerAPIWeb/") + caminho) v << c;
        return v;
    }

    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"), QStringLiteral("faturamento"),
                                        QStringLiteral("senha-um")}};
    std::unique_ptr<console::TF_eDoc> janela;
};

} // namespace tulva::test
