// The test titles of a boleto homologation: their numbering, values, due dates and accounts, one
// generation made whole or not at all, the boletos issued and written into the folder, the
// general parameters a generation needs, and the removal when the homologation is finalised.
#include "HomologacaoSupport.h"

#include "frame/ClausulaIn.h"
#include "payments/collection_parameters/TitulosHomologacao.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Error.h"
#include "platform/Query.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <thread>

using namespace tulva;
using payments::TF_ParametrosCobrancaDetalhe;

namespace {

using Homologacao = test::Homologacao;

// ---------------------------------------------------------------------------------------------
// The rules of a title's number and values.

TEST(ParcelaHomologacao, TheNextInstalmentIsTheNewestTitlesSuffixPlusOne)
{
    struct Caso {
        const char* numero;
        const char* separador;
        int esperada;
    };
    const Caso casos[] = {
        {"HML-12", "-", 13},
        {"A-1-2", "-", 13}, // from the first "-": "-1-2", read as 12
        {"HML/7", "/", 8},  // no "-": from the company's separator
        {"42", "-", 43},    // neither: the whole number
        {"HML-", "-", 1},   // an empty suffix counts as 0
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(payments::ParcelaSeguinteHomologacao(QString::fromLatin1(c.numero), QString::fromLatin1(c.separador)), c.esperada)
            << c.numero;
    }
    // A suffix that is no number refuses the generation: without the company's separator ("-"
    // when empty) the whole number is the suffix.
    EXPECT_THROW(payments::ParcelaSeguinteHomologacao(QStringLiteral("HML/7"), QString()), platform::Error);
    EXPECT_THROW(payments::ParcelaSeguinteHomologacao(QStringLiteral("HML7"), QStringLiteral("-")), platform::Error);
}

TEST(ValoresHomologacao, TheValueLiesBetweenTheRoundedFineAndFiftyAndTheFineAndInterestFollowTheirMethods)
{
    // The bounds the value is drawn between: the lower one included, the higher one excluded.
    struct Limites {
        double multa;
        int menor;
        int maior; // excluded; equal to menor: the value is that number
    };
    for (const Limites& l : {Limites{2, 2, 50}, Limites{0, 0, 50}, Limites{80, 50, 80}, Limites{50, 50, 50}, Limites{2.4, 2, 50},
                             Limites{2.5, 2, 50}, Limites{3.5, 4, 50}}) {
        SCOPED_TRACE(l.multa);
        int pedidos = 0;
        const auto menor = [&](int a, int b) {
            ++pedidos;
            EXPECT_EQ(a, l.menor);
            EXPECT_EQ(b, l.maior);
            return a;
        };
        EXPECT_EQ(payments::ValorTituloHomologacao(l.multa, menor), l.menor);
        EXPECT_EQ(pedidos, l.menor == l.maior ? 0 : 1);
    }
    // The source gives the lower bound up to one under the higher.
    for (int i = 0; i < 200; ++i) {
        const double v = payments::ValorTituloHomologacao(2, payments::SorteioPadrao);
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 50);
    }

    struct Metodo {
        double valor, percentual;
        bool metodoC;
        double multa, mora;
    };
    for (const Metodo& m : {Metodo{30, 2, true, 0.6, 2}, Metodo{30, 2, false, 2, 0.6}, Metodo{30, 1, true, 0.3, 1},
                            Metodo{30, 1, false, 1, 0.3}, Metodo{30, 0, true, 0, 0}, Metodo{30, -3, false, 0, 0}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(m.valor).arg(m.percentual).arg(m.metodoC).toStdString());
        EXPECT_DOUBLE_EQ(payments::MultaTituloHomologacao(m.valor, m.percentual, m.metodoC), m.multa);
        EXPECT_DOUBLE_EQ(payments::MoraTituloHomologacao(m.valor, m.percentual, m.metodoC), m.mora);
    }
    EXPECT_EQ(payments::VencimentoTituloHomologacao(QDate(2026, 12, 20), 1), QDate(2027, 1, 20));
    EXPECT_EQ(payments::VencimentoTituloHomologacao(QDate(2026, 12, 20), 3), QDate(2027, 2, 9));
}

// ---------------------------------------------------------------------------------------------
// A generation.

// The generation of the account row 4510 over the window's own rows, with a value source that
// gives the lower bound.
QList<double> Gera(platform::Connection& banco, platform::Dataset& conta, platform::Dataset& gerais, int quantidade)
{
    payments::GeracaoTitulosHomologacao g;
    g.empresa = 1;
    g.conta = &conta;
    g.gerais = &gerais;
    g.quantidade = quantidade;
    g.hoje = QDate::currentDate();
    g.sorteio = [](int menor, int) { return menor; };
    return payments::GeraTitulosHomologacao(banco, g);
}

TEST_F(Homologacao, FiveTitlesTakeDueDatesTenDaysApartAndConsecutiveInstalmentsAfterTheNewestTestTitle)
{
    // The newest test title of any company: its suffix numbers the next ones.
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, homologacao)
        VALUES (4590, 2, 'OUTRA-3', 1, 1), (4591, 1, 'HML-12', 1, 1))"));
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.parametros (codigo_empresa) VALUES (2) ON CONFLICT DO NOTHING"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe&) {
        const QList<double> chaves = Gera(banco(), l.MainTable(), *l.janela->Q_ParametrosGerais, 5);
        ASSERT_EQ(chaves.size(), 5);
        const QDate hoje = QDate::currentDate();
        const auto r = banco().exec(QStringLiteral(R"(
            SELECT t.numero_titulo, t.data_vencimento::date, t.data_vencimento_original::date, t.valor, t.multa, t.mora_diaria,
                   t.codigo_banco, t.sequencial_conta_corrente, t.banco_correspondente, t.seq_conta_correspondente,
                   t.codigo_cliente, t.codigo_representante, t.codigo_indice, t.id_especie_cobranca, t.sequencial_especie_titulo,
                   t.codigo_empresa_local, t.origem, t.codigo_empenho, t.data_emissao::date, t.numero_titulo_banco,
                   (SELECT string_agg(i.codigo_instrucao_cobranca || ':' || i.situacao_aprovacao || ':' || i.complemento || ':'
                                      || i.origem || ':' || coalesce(i.sequencial_remessa::text, '-'), ',')
                      FROM tulva_fin.instrucao_titulo i WHERE i.sequencial_titulo_receber = t.sequencial_titulo_receber)
              FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = ANY (string_to_array(:chaves, ',')::numeric[])
             ORDER BY t.sequencial_titulo_receber)"),
                                    {{QStringLiteral("chaves"), QStringLiteral("%1,%2,%3,%4,%5")
                                                                     .arg(chaves[0]).arg(chaves[1]).arg(chaves[2]).arg(chaves[3])
                                                                     .arg(chaves[4])}});
        ASSERT_EQ(r.rowCount(), 5);
        QStringList numerosBanco;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(r.value(i, 0).toString(), QStringLiteral("HML-%1").arg(13 + i));
            EXPECT_EQ(r.value(i, 1).toDate(), hoje.addDays(31 + 10 * i));
            EXPECT_EQ(r.value(i, 2).toDate(), hoje.addDays(31 + 10 * i));
            // The lower bound of 2 to 50; the fine and interest as percentages (no METODO_C configured).
            EXPECT_DOUBLE_EQ(r.value(i, 3).toDouble(), 2);
            EXPECT_DOUBLE_EQ(r.value(i, 4).toDouble(), 2);
            EXPECT_DOUBLE_EQ(r.value(i, 5).toDouble(), 0.02);
            EXPECT_EQ(r.value(i, 6).toInt(), 341);
            EXPECT_EQ(r.value(i, 7).toInt(), 4501);
            EXPECT_TRUE(r.isNull(i, 8));
            EXPECT_TRUE(r.isNull(i, 9));
            EXPECT_EQ(r.value(i, 10).toInt(), 4520);
            EXPECT_EQ(r.value(i, 11).toInt(), 4520);
            EXPECT_EQ(r.value(i, 12).toInt(), 1);
            EXPECT_EQ(r.value(i, 13).toInt(), 4510);
            EXPECT_EQ(r.value(i, 14).toInt(), 45);
            EXPECT_EQ(r.value(i, 15).toInt(), 1);
            EXPECT_EQ(r.value(i, 16).toString(), QStringLiteral("D"));
            EXPECT_EQ(r.value(i, 17).toInt(), 45);
            EXPECT_EQ(r.value(i, 18).toDate(), hoje);
            numerosBanco << r.value(i, 19).toString();
            // One inclusion instruction each, approved, waiting for a remittance.
            EXPECT_EQ(r.value(i, 20).toString(), QStringLiteral("1:A:.:M:-"));
        }
        // Each title got its nosso número from the bank's counter.
        EXPECT_EQ(numerosBanco, QStringList({QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"),
                                             QStringLiteral("1004"), QStringLiteral("1005")}));
        // The titles wait under key 10 for the boleto engine.
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva.clausula_in WHERE chave = 10")).toInt(), 5);
        l.MainTable().cancel();
    });
}

TEST_F(Homologacao, TheFirstTestTitleTakesInstalmentOneAndTheFineAndInterestFollowTheConfiguredMethods)
{
    banco().execute(QStringLiteral("INSERT INTO tulva.config_tulva (ativa_log_auditoria) SELECT 1 "
                                   "WHERE NOT EXISTS (SELECT 1 FROM tulva.config_tulva)"));
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_multa = 'metodo_c', calculo_mora = 'METODO_C'"));
    ajusta("multa = 80");
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe&) {
        Gera(banco(), l.MainTable(), *l.janela->Q_ParametrosGerais, 1);
        l.MainTable().cancel();
    });
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_multa = NULL, calculo_mora = NULL"));
    // Fine 80 %: the value from 50 up; METODO_C makes the fine an amount and keeps the interest
    // a percentage.
    EXPECT_EQ(valor(QStringLiteral("SELECT numero_titulo || '/' || valor || '/' || multa || '/' || mora_diaria "
                                   "FROM tulva_fin.titulo_receber WHERE homologacao = 1")).toString(),
              QStringLiteral("HML-1/50.00/40.0000/1.0000"));
}

TEST_F(Homologacao, AnAccountWithACorrespondentIssuesItsTestTitlesOnTheCorrespondentAndStillListsThem)
{
    // Account 4501 collects through 4502 (bank 1).
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET seq_conta_correspondente = 4502 WHERE sequencial_conta_corrente = 4501"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET numero_boleto = 0 WHERE codigo_banco = 1"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        Gera(banco(), l.MainTable(), *l.janela->Q_ParametrosGerais, 1);
        d.Q_BoletosHomolog->close();
        d.Q_BoletosHomolog->open();
        EXPECT_EQ(d.Q_BoletosHomolog->recordCount(), 1);
        l.MainTable().cancel();
    });
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET seq_conta_correspondente = NULL WHERE sequencial_conta_corrente = 4501"));
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('/', codigo_banco, sequencial_conta_corrente, banco_correspondente, "
                                   "seq_conta_correspondente) FROM tulva_fin.titulo_receber WHERE homologacao = 1")).toString(),
              QStringLiteral("1/4502/341/4501"));
}

TEST_F(Homologacao, AGenerationThatFailsOnItsSecondTitleLeavesNoneOfItsTitlesInstructionsOrNumbers)
{
    // The bank's range ends after one more number: the second title's nosso número is refused.
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET nosso_numero_fim = 1001 WHERE sequencial_conta_corrente = 4501"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe&) {
        EXPECT_ANY_THROW(Gera(banco(), l.MainTable(), *l.janela->Q_ParametrosGerais, 2));
        l.MainTable().cancel();
    });
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET nosso_numero_fim = NULL WHERE sequencial_conta_corrente = 4501"));
    EXPECT_EQ(titulosTeste(), QString());
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE observacao LIKE '%Homologação'")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT numero_boleto FROM tulva_fin.banco WHERE codigo_banco = 341")).toInt(), 1000);
}

TEST_F(Homologacao, TwoSessionsGeneratingAtOnceNeverNumberTheirTitlesAlike)
{
    // A second session holds the numbering's lock with a generation of its own not yet ended:
    // this one's titles are numbered only after it, from its newest title on.
    auto outra = test::SessaoPreparada();
    outra->begin();
    outra->execute(QStringLiteral("SELECT pg_advisory_xact_lock(7573, 0)"));
    outra->execute(QStringLiteral("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                                  "valor, homologacao) VALUES (4592, 1, 'HML-4', 1, 1)"));
    std::thread fim([&] {
        QThread::msleep(300);
        outra->commit();
    });
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe&) {
        Gera(banco(), l.MainTable(), *l.janela->Q_ParametrosGerais, 1);
        l.MainTable().cancel();
    });
    fim.join();
    EXPECT_EQ(titulosTeste(), QStringLiteral("HML-4:1.00 HML-5:2.00"));
}

// ---------------------------------------------------------------------------------------------
// "Gerar Boletos" through the window.

// "Detalhes" opens the chosen test title in the title detail, read-only: a titles list of its
// own on that one title, every control off but "&Sair", nothing saved or left pending.
TEST_F(Homologacao, DetailsOpensTheChosenTestTitleInTheTitleDetailReadOnly)
{
    auto& l = lista();
    int mostrados = 0;
    QVariant chave;
    QString numero;
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        Gera(banco(), l.MainTable(), *l.janela->Q_ParametrosGerais, 1);
        d.Q_BoletosHomolog->close();
        d.Q_BoletosHomolog->open();
        ASSERT_EQ(d.Q_BoletosHomolog->recordCount(), 1);
        chave = d.Q_BoletosHomolog->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value();
        numero = d.Q_BoletosHomolog->field(QStringLiteral("NUMERO_TITULO")).asString();
        EXPECT_TRUE(d.B_DetalhesBoletoGerado->isEnabled());
        EXPECT_TRUE(d.B_DetalhesBoletoGerado->toolTip().contains(QStringLiteral("somente para consulta")));
        ui.onModal([&](QDialog& janela) {
            auto& detalhe = static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe&>(janela);
            ++mostrados;
            EXPECT_TRUE(detalhe.EmConsulta());
            EXPECT_EQ(detalhe.Q_Titulo_Receber->field(QStringLiteral("CHAVE")).value(), chave);
            EXPECT_EQ(detalhe.DBE_Numero->text(), numero);
            for (platform::DBEdit* e : detalhe.findChildren<platform::DBEdit*>())
                EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << e->objectName().toStdString();
            EXPECT_FALSE(detalhe.B_Grava->isEnabled());
            EXPECT_FALSE(detalhe.Grava1->isVisible());
            EXPECT_FALSE(detalhe.B_GerarParcelas->isVisible());
            EXPECT_TRUE(detalhe.B_Sair->isEnabled());
            return int(QDialog::Rejected);
        });
        d.B_DetalhesBoletoGerado->click();
        l.MainTable().cancel();
    });
    EXPECT_EQ(mostrados, 1) << ui.texts().join(u'|').toStdString();
    EXPECT_EQ(receivables::F_Titulo_Receber_Novo, nullptr); // the list went with the click
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber WHERE homologacao = 1")).toInt(), 1);
}

TEST_F(Homologacao, GeneratingIssuesTheBoletosAndWritesThemIntoTheFolderBeforeSayingWhere)
{
    QTemporaryDir pasta;
    // A boleto stored already for an earlier test title of the account: it is written too, and
    // the total in the names counts the titles.
    semeiaTituloComBoletoGuardado();
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        d.EDT_SalvarBoletosEm->setText(pasta.path()); // without a final separator
        EXPECT_NO_THROW(d.B_GerarBoletosClick());
        EXPECT_EQ(d.Q_BoletosHomolog->recordCount(), 3);
        l.MainTable().cancel();
    });
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    QStringList esperados;
    for (int i = 1; i <= 3; ++i) esperados << QStringLiteral("boletoHomolog_%1-3_%2.pdf").arg(i).arg(hoje);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name), esperados) << ui.texts().join(u'|').toStdString();
    QFile primeiro(pasta.filePath(esperados[0]));
    ASSERT_TRUE(primeiro.open(QIODevice::ReadOnly));
    EXPECT_EQ(primeiro.readAll(), QByteArray("%PDF-antigo"));
    QFile novo(pasta.filePath(esperados[2]));
    ASSERT_TRUE(novo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(novo.readAll().startsWith("%PDF-1."));
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Boletos salvos em: ") + pasta.path());
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva.clausula_in WHERE chave = 10")).toInt(), 0);
    // The two new titles follow the earlier one, with whole values from the fine (2) to 49.
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(numero_titulo, ' ' ORDER BY numero_titulo) FROM tulva_fin.titulo_receber "
                                   "WHERE homologacao = 1")).toString(),
              QStringLiteral("HML-1 HML-2 HML-3"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT bool_and(valor BETWEEN 2 AND 49 AND valor = trunc(valor)) FROM tulva_fin.titulo_receber "
                                     "WHERE homologacao = 1 AND numero_titulo <> 'HML-1'")).toBool());}

// A quantity of 0 makes no title, and the stored boletos of the earlier test titles are still
// written into the folder.
TEST_F(Homologacao, WithAQuantityOfZeroTheEarlierStoredBoletosAreStillWritten)
{
    QTemporaryDir pasta;
    banco().execute(QStringLiteral("UPDATE tulva_fin.parametros SET qt_titulos_homolog = 0 WHERE codigo_empresa = 1"));
    semeiaTituloComBoletoGuardado();
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        d.EDT_SalvarBoletosEm->setText(pasta.path());
        EXPECT_NO_THROW(d.B_GerarBoletosClick());
        EXPECT_EQ(d.Q_BoletosHomolog->recordCount(), 1);
        l.MainTable().cancel();
    });
    const QString arquivo = QStringLiteral("boletoHomolog_1-1_%1.pdf").arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{arquivo}) << ui.texts().join(u'|').toStdString();
    QFile f(pasta.filePath(arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-antigo"));
    ASSERT_FALSE(ui.texts().isEmpty());
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Boletos salvos em: ") + pasta.path());
    EXPECT_FALSE(ui.texts().contains(QStringLiteral("Não há boletos a serem impressos!")));
    EXPECT_EQ(titulosTeste(), QStringLiteral("HML-1:10.00"));
}

TEST_F(Homologacao, AFileThatCannotBeWrittenIsReportedAndTheFolderIsNotAnnounced)
{
    QTemporaryDir pasta;
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    // The second file's name is taken by a folder.
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("boletoHomolog_2-2_%1.pdf").arg(hoje)));
    auto& l = lista();
    bool falhou = false;
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        d.EDT_SalvarBoletosEm->setText(pasta.path() + QDir::separator());
        try {
            d.B_GerarBoletosClick();
        } catch (const platform::Error& e) {
            falhou = QString::fromUtf8(e.what()).contains(QStringLiteral("boletoHomolog_2-2_"));
        }
        // The titles and their boletos stay; the list is read again.
        EXPECT_EQ(d.Q_BoletosHomolog->recordCount(), 2);
        l.MainTable().cancel();
    });
    EXPECT_TRUE(falhou) << ui.texts().join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("boletoHomolog_1-2_%1.pdf").arg(hoje))));
    for (const QString& t : ui.texts()) EXPECT_FALSE(t.startsWith(QStringLiteral("Boletos salvos em:"))) << t.toStdString();
}

TEST_F(Homologacao, AGenerationNeedsEveryGeneralParameterAndAnExistingFolder)
{
    struct Caso {
        const char* coluna; // emptied
        const char* mensagem;
    };
    const Caso casos[] = {
        {"n_prefixo_homolog", "Por Favor, informe o Prefixo na aba de Parametros Gerais."},
        {"codigo_cliente_homolog", "Por Favor, informe o Código do Cliente na aba de Parametros Gerais."},
        {"codigo_agente_homolog", "Por Favor, informe o Código do Agente na aba de Parametros Gerais."},
        {"codigo_moeda_homolog", "Por Favor, informe o Código da Moeda na aba de Parametros Gerais."},
        {"conta_contabil_homolog", "Por Favor, informe a Conta Contábil na aba de Parametros Gerais."},
        {"qt_titulos_homolog", "Por Favor, informe a Quantidade de Títulos na aba de Parametros Gerais."},
        {nullptr, "Caminho para salvar boletos vazio ou não existente. Por Favor, Verifique."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        banco().execute(QStringLiteral("DO $linhas$ BEGIN %1 END $linhas$").arg(QString::fromUtf8(test::kHomologacao)));
        if (c.coluna)
            banco().execute(QStringLiteral("UPDATE tulva_fin.parametros SET %1 = NULL WHERE codigo_empresa = 1").arg(QString::fromLatin1(c.coluna)));
        lista_.reset();
        const int antes = ui.texts().size();
        bool abortou = false;
        auto& l = lista();
        l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
            entraNaAba(d);
            d.EDT_SalvarBoletosEm->setText(c.coluna ? QDir::tempPath() : QStringLiteral("/nao/existe"));
            try {
                d.B_GerarBoletosClick();
            } catch (const platform::Abort&) {
                abortou = true;
            }
            l.MainTable().cancel();
        });
        EXPECT_TRUE(abortou);
        ASSERT_EQ(ui.texts().size(), antes + 1);
        EXPECT_EQ(ui.texts().last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(titulosTeste(), QString());
    }
}

} // namespace

namespace {

// Step 3's file label opens the stored file of the remittance the row chose, in the user's
// private folder under its name's last part, as a text file.
TEST_F(Homologacao, TheRemittanceFileLabelOpensTheRowsChosenRemittanceAsAPrivateTextFile)
{
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data, numero_remessa,
                                       nome_arquivo, arquivo)
        VALUES (4573, 1, 341, 4501, '2026-12-01', 21, '../../tmp/CB0121.REM', E'01REMESSA\r\n9'),
               (4574, 1, 341, 4501, '2026-12-02', 22, 'CB0122.REM', NULL);
        UPDATE tulva_fin.parametros_cobranca SET sequencial_remessa = 4573 WHERE id_parametros_cobranca = 4510;
        END $$)"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        d.DBTArquivoRemessaGeradoClick();
        // A remittance without its file: nothing.
        l.MainTable().field(QStringLiteral("SEQUENCIAL_REMESSA")).setValue(4574);
        d.DBTArquivoRemessaGeradoClick();
        l.MainTable().cancel();
    });
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), QStringLiteral("CB0121.REM.txt"));
    EXPECT_EQ(QFileInfo(abertos[0]).absolutePath(), frame::PastaPrivadaUsuario());
    QFile f(abertos[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("01REMESSA\r\n9"));

    // An automatic web remittance has no file to open.
    ajusta("tipo_cobranca_conta = 'P', tipo_remessa = 'PA'");
    lista_.reset();
    auto& outra = lista();
    outra.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        EXPECT_THROW(d.DBTArquivoRemessaGeradoClick(), platform::Abort);
        outra.MainTable().cancel();
    });
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Arquivo de Remessa para PlugBoleto Automático não está disponível."));
    EXPECT_EQ(abertos.size(), 1);
}

} // namespace
