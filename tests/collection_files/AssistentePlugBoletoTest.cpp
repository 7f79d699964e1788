// The boleto web service's remittance wizard and the detail form's web road, headless, on a connected
// library and the service's fake on 127.0.0.1.
#include "RemessaFixture.h"
#include "boleto_web/ServicoFalso.h"
#include "collection_files/remessa/TF_ArquivoRemessa.h"
#include "collection_files/remessa/TF_ArquivoRemessaDetalhe.h"
#include "collection_files/remessa/TF_RemessaPlugBoleto.h"
#include "collection_files/remessa/TF_RemessaPlugBoleto_Detalhe.h"
#include "frame/Arquivos.h"
#include "host/ServicoBoletoLocal.h"
#include "platform/DBControls.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "support/Retrato.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::boleto_web::teste;
using boleto_web::Json;
using cob::remessa::TF_RemessaPlugBoleto;
using cob::remessa::TF_RemessaPlugBoleto_Detalhe;

namespace {

QByteArray Le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// Account 110 ("8888", "PM") of bank 237 and its pending web-service instructions:
//   921 "W1": 9211 registration (kind 25), 02/03
//   922 "W2": 9221 write-off (24), 03/03
//   923 "W3", waiting for approval, in borderô 95: 9231 registration, 02/03
//   924 "W4", its order on a closed load: 9241 value change (21), 02/03
//   925 "W5", its order on an open load: 9251 registration, 02/03
class AssistentePlugBoleto : public test::CobConectada {
protected:
    void SetUp() override
    {
        CobConectada::SetUp();
        platform::Connection& b = Banco();
        test::CriaCadastrosRemessa(b);
        test::SemeiaPlugBoleto(b);
        test::Semeia(b, "empresa_permitida");
        // New remittances take keys above the fixtures'.
        b.execute(QStringLiteral("SELECT setval(CAST('tulva_fin.sq_remessa' AS regclass), CAST(greatest(10000, (SELECT max(sequencial_remessa) "
                                 "FROM tulva_fin.remessa)) AS bigint))"));
        test::ExecutaScript(b, QStringLiteral(R"(
          DELETE FROM tulva_fin.erros_remessa_plugboleto;
          DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber BETWEEN 920 AND 939;
          DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 920 AND 939;
          DELETE FROM tulva_fin.remessa WHERE sequencial_conta_corrente IN (110, 111);
          DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber BETWEEN 920 AND 939;
          DELETE FROM tulva_ven.item_romaneio WHERE sequencial_romaneio IN (940, 941);
          DELETE FROM tulva_ven.romaneio WHERE sequencial_romaneio IN (940, 941);
          DELETE FROM tulva_fin.bordero WHERE sequencial_bordero = 95;
          UPDATE tulva_fin.instrucao_cobranca SET ocorrencia_plugboleto = codigo_instrucao_cobranca - 20
           WHERE codigo_instrucao_cobranca BETWEEN 20 AND 23;
          UPDATE tulva_fin.instrucao_cobranca SET ocorrencia_plugboleto = 98 WHERE codigo_instrucao_cobranca = 24;
          UPDATE tulva_fin.instrucao_cobranca SET ocorrencia_plugboleto = 99 WHERE codigo_instrucao_cobranca = 25;
          INSERT INTO tulva_fin.bordero (sequencial_bordero, data, codigo_empresa) VALUES (95, '2026-03-02', 1);
          INSERT INTO tulva_ven.romaneio (sequencial_romaneio, data_baixa) VALUES (940, '2026-03-04'), (941, NULL);
          INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (940, 9240), (941, 9250);
          INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido)
          VALUES (924, 9240), (925, 9250);
        )"));
        const char* ajustes[] = {"", "", ", situacao_aprovacao = 'P', sequencial_bordero = 95", "", ""};
        for (int t = 921; t <= 925; ++t)
            test::CriaTitulo(b, t, 100 + t - 920,
                             QStringLiteral("sequencial_conta_corrente = 110, homologacao = 1, id_integracao_plugboleto = 'W%1'")
                                     .arg(t - 920)
                                 + QString::fromLatin1(ajustes[t - 921]));
        test::CriaInstrucao(b, 9211, 921, 25);
        test::CriaInstrucao(b, 9221, 922, 24, {}, QStringLiteral("2026-03-03 09:00:00"));
        test::CriaInstrucao(b, 9231, 923, 25);
        test::CriaInstrucao(b, 9241, 924, 21, {}, QStringLiteral("2026-03-02 10:00:00"), QStringLiteral("300,00"));
        test::CriaInstrucao(b, 9251, 925, 25);
    }

    // The console on an account ("8888" unless told), ready for "Novo".
    std::unique_ptr<cob::remessa::TF_ArquivoRemessa> Console(const QString& conta = QStringLiteral("8888"))
    {
        auto c = std::make_unique<cob::remessa::TF_ArquivoRemessa>();
        c->resize(1000, 560);
        c->show();
        c->EDT_ContaCorrente->setText(conta);
        c->V_PesquisarConta = true;
        c->EDT_ContaCorrenteExit();
        return c;
    }

    // The wizard's remittances that hold instructions: "kind:instruction,instruction" each, by key.
    QString Distribuicao()
    {
        return Banco().scalar(QStringLiteral(R"(
            SELECT string_agg(x.tipo || ':' || x.instrucoes, ' ' ORDER BY x.sequencial_remessa)
              FROM (SELECT r.sequencial_remessa, min(i.codigo_instrucao_cobranca) AS tipo,
                           string_agg(i.sequencial_instrucao_receber::text, ',' ORDER BY i.sequencial_instrucao_receber) AS instrucoes
                      FROM tulva_fin.remessa r
                      JOIN tulva_fin.instrucao_titulo i ON i.sequencial_remessa = r.sequencial_remessa
                     WHERE r.sequencial_conta_corrente = 110
                     GROUP BY r.sequencial_remessa) x)")).toString();
    }
    int Remessas()
    {
        return Banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.remessa WHERE sequencial_conta_corrente = 110")).toInt();
    }
    QList<double> Chave(int chave)
    {
        const auto r = Banco().exec(QStringLiteral("SELECT numero FROM tulva.clausula_in WHERE chave = :c ORDER BY numero"),
                                    {{QStringLiteral("c"), chave}});
        QList<double> l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toDouble();
        return l;
    }
    static void Marca(TF_RemessaPlugBoleto& w, int instrucao)
    {
        platform::Dataset& d = *w.CDS_InstrucaoTitulo;
        ASSERT_TRUE(d.locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), instrucao));
        d.edit();
        d.field(QStringLiteral("SELECIONA")).setValue(1);
        d.post();
    }
    // Runs the wizard from the console's "Novo"; `passos` plays the first step.
    void Assistente(test::ScriptedUi& ui, cob::remessa::TF_ArquivoRemessa& c, std::function<void(TF_RemessaPlugBoleto&)> passos)
    {
        bool rodou = false;
        ui.onModal([&](QDialog& d) {
            auto& w = dynamic_cast<TF_RemessaPlugBoleto&>(d);
            rodou = true;
            passos(w);
            return w.result();
        });
        c.B_Novo->click();
        EXPECT_TRUE(rodou);
    }
};

TEST_F(AssistentePlugBoleto, EachModeDistributesOneRemittancePerKindAndCancelaUndoesIt)
{
    struct Caso {
        const char* modo;
        std::function<void(TF_RemessaPlugBoleto&)> escolhe;
        const char* distribuicao;
    };
    const Caso casos[] = {
        // The title waiting for approval is distributed too.
        {"Todas", [](TF_RemessaPlugBoleto& w) { w.RB_Todas->setChecked(true); }, "21:9241 24:9221 25:9211,9231,9251"},
        {"Instruções geradas em",
         [](TF_RemessaPlugBoleto& w) {
             w.RB_GeradasEm->setChecked(true);
             // Both days at 00:00: the end day's instructions fall outside.
             w.CXD_DataInicial->setDate(QDate(2026, 3, 3));
             w.CXD_DataFinal->setDate(QDate(2026, 3, 4));
         },
         "24:9221"},
        {"Título Avulso",
         [](TF_RemessaPlugBoleto& w) {
             w.RB_TituloAvuslo->setChecked(true);
             w.EDT_Avulso->setText(QStringLiteral("T921-1"));
         },
         "25:9211"},
        {"Borderô",
         [](TF_RemessaPlugBoleto& w) {
             w.RB_Bordero->setChecked(true);
             w.EDT_Bordero->setText(QStringLiteral("95"));
         },
         "25:9231"},
        // The closed load's title and the titles on no load; not the open load's.
        {"Pastas Fechadas", [](TF_RemessaPlugBoleto& w) { w.RB_PastaFechada->setChecked(true); }, "21:9241 24:9221 25:9211,9231"},
        {"Espécie DM",
         [](TF_RemessaPlugBoleto& w) {
             w.RB_Todas->setChecked(true);
             w.CHK_Especie->setChecked(true);
             w.EDT_Especie->setText(QStringLiteral("DM"));
         },
         "21:9241 24:9221 25:9211,9231,9251"},
    };
    test::ScriptedUi ui;
    auto c = Console();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.modo);
        QString visto;
        Assistente(ui, *c, [&](TF_RemessaPlugBoleto& w) {
            caso.escolhe(w);
            w.B_Adiciona->click();
            visto = Distribuicao();
            // The list is the run's: its instructions, each once.
            EXPECT_EQ(w.CDS_InstrucaoTitulo->recordCount(), visto.count(u',') + visto.count(u':'));
            w.B_Sair->click();
        });
        EXPECT_EQ(visto, QString::fromUtf8(caso.distribuicao));
        EXPECT_EQ(Remessas(), 0) << "\"&Cancela\" deletes the run's remittances";
        EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber "
                                                "BETWEEN 920 AND 939 AND sequencial_remessa IS NOT NULL")).toInt(), 0);
        EXPECT_TRUE(Chave(99).isEmpty());
    }
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT sequencial_bordero FROM tulva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 9231"))
                  .toInt(), 95) << "the borderô written by its mode stays";
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(AssistentePlugBoleto, FiltersAndTheAccountCheckStopBeforeAnythingIsMade)
{
    // The account's latest remittance holds an instruction of title 921 (account 110); title 926
    // goes to the bank through account 100, its due-date change (the first web-service kind)
    // would bring a second account.
    test::CriaRemessa(Banco(), 9200, 1, QStringLiteral("2026-03-05 08:30:00"), 110);
    test::CriaInstrucao(Banco(), 9262, 921, 1, 9200);
    test::CriaTitulo(Banco(), 926, 126, QStringLiteral("sequencial_conta_corrente = 110, seq_conta_correspondente = 100, "
                                                       "id_integracao_plugboleto = 'W6'"));
    test::CriaInstrucao(Banco(), 9261, 926, 20, {}, QStringLiteral("2026-03-02 10:00:00"), QStringLiteral("10/04/2026"));
    struct Caso {
        std::function<void(TF_RemessaPlugBoleto&)> escolhe;
        const char* mensagem;
    };
    const Caso casos[] = {
        {[](TF_RemessaPlugBoleto& w) { w.RB_GeradasEm->setChecked(true); w.CXD_DataFinal->clear(); },
         "É necessário informar a data Inicial e Final."},
        {[](TF_RemessaPlugBoleto& w) {
             w.RB_GeradasEm->setChecked(true);
             w.CXD_DataInicial->setDate(QDate(2026, 3, 4));
             w.CXD_DataFinal->setDate(QDate(2026, 3, 3));
         },
         "A Data Inicial não pode ser maior que a final."},
        {[](TF_RemessaPlugBoleto& w) { w.RB_TituloAvuslo->setChecked(true); }, "É necessário informar o título Avulso para continuar."},
        {[](TF_RemessaPlugBoleto& w) { w.RB_Bordero->setChecked(true); }, "É necessário informar o título Bordero para continuar."},
        {[](TF_RemessaPlugBoleto& w) { w.CHK_Especie->setChecked(true); }, "É necessário informar a Espécie para continuar."},
        {[](TF_RemessaPlugBoleto& w) { w.CHK_Especie->setChecked(true); w.EDT_Especie->setText(QStringLiteral("ZZ")); },
         "Espécie inexistente !"},
        {[](TF_RemessaPlugBoleto& w) { w.RB_TituloAvuslo->setChecked(true); w.EDT_Avulso->setText(QStringLiteral("T926-1")); },
         "A conta da instrução a ser inserida é diferente das que já foram inseridas !"},
        {[](TF_RemessaPlugBoleto& w) { w.B_Proximo->click(); }, "Não existem títulos para gerar essa remessa. Por Favor, Verifique."},
        {[](TF_RemessaPlugBoleto& w) { w.B_Remove->click(); }, "Não existem títulos para serem removidos."},
    };
    auto c = Console();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        test::ScriptedUi ui;
        Assistente(ui, *c, [&](TF_RemessaPlugBoleto& w) {
            caso.escolhe(w);
            if (ui.messages().isEmpty()) w.B_Adiciona->click();
            w.close();
        });
        EXPECT_EQ(ui.texts(), QStringList{QString::fromUtf8(caso.mensagem)});
        EXPECT_EQ(Remessas(), 1) << "nothing was made";
    }
}

// With three web-service kinds and instructions of the second only, one remittance results: the
// first and third are made and deleted again, and the one kept has the first one's number.
TEST_F(AssistentePlugBoleto, ThreeKindsWithOnlyTheSecondPendingMakeOneRemittanceNumberedAsTheFirst)
{
    Banco().execute(QStringLiteral("UPDATE tulva_fin.instrucao_cobranca SET ocorrencia_plugboleto = NULL "
                                   "WHERE codigo_instrucao_cobranca IN (23, 24, 25)"));
    test::CriaRemessa(Banco(), 9200, 7, QStringLiteral("2026-03-01 08:30:00"), 110);
    test::ScriptedUi ui;
    auto c = Console();
    QList<double> criadas;
    Assistente(ui, *c, [&](TF_RemessaPlugBoleto& w) {
        w.B_Adiciona->click();
        criadas = w.FListaRemessas;
        EXPECT_EQ(Chave(77), (QList<double>{8, 8, 9})) << "the deleted first's number went to the second";
        w.close(); // the window's own button keeps what the run made
    });
    ASSERT_EQ(criadas.size(), 3);
    EXPECT_EQ(Chave(99), criadas);
    EXPECT_EQ(Distribuicao(), "21:9241");
    const auto r = Banco().exec(QStringLiteral("SELECT sequencial_remessa, numero_remessa FROM tulva_fin.remessa "
                                               "WHERE sequencial_conta_corrente = 110 AND sequencial_remessa <> 9200"));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toDouble(), criadas[1]);
    EXPECT_EQ(r.value(0, 1).toInt(), 8);
}

// Two runs of "Adiciona" for the same kind make two remittances of it; the second step lists both
// and "Concluir" keeps them, the run's keys emptied.
TEST_F(AssistentePlugBoleto, TwoRunsOfAdicionaMakeTwoRemittancesOfTheSameKind)
{
    test::ScriptedUi ui;
    auto c = Console();
    QStringList geradas;
    Assistente(ui, *c, [&](TF_RemessaPlugBoleto& w) {
        w.RB_TituloAvuslo->setChecked(true);
        w.EDT_Avulso->setText(QStringLiteral("T921-1"));
        w.B_Adiciona->click();
        w.EDT_Avulso->setText(QStringLiteral("T925-1"));
        w.B_Adiciona->click();
        EXPECT_EQ(w.CDS_InstrucaoTitulo->recordCount(), 2);
        ui.onModal([&](QDialog& d) {
            auto& passo2 = dynamic_cast<TF_RemessaPlugBoleto_Detalhe&>(d);
            EXPECT_FALSE(w.isVisible()) << "the first step hides";
            for (passo2.Q_Geradas->first(); !passo2.Q_Geradas->eof(); passo2.Q_Geradas->next())
                geradas << passo2.Q_Geradas->field(QStringLiteral("NUMERO_REMESSA")).asString() + QStringLiteral(":")
                               + passo2.Q_Geradas->field(QStringLiteral("DESC_INSTRUCAO")).asString() + QStringLiteral(":")
                               + passo2.Q_Geradas->field(QStringLiteral("TITULOS")).asString() + QStringLiteral(":")
                               + passo2.Q_Geradas->field(QStringLiteral("VALOR_AGREGADO")).displayText();
            passo2.B_Concluir->click();
            return passo2.result();
        });
        w.B_Proximo->click();
        EXPECT_FALSE(w.isVisible()) << "the wizard closes once finished";
    });
    EXPECT_EQ(geradas, (QStringList{"1:REGISTRO WEB:1:101,00", "2:REGISTRO WEB:1:105,00"}));
    EXPECT_EQ(Distribuicao(), "25:9211 25:9251");
    EXPECT_TRUE(Chave(77).isEmpty());
    EXPECT_TRUE(Chave(99).isEmpty());
    // The console shows them, newest first.
    ASSERT_EQ(c->Main_CDS->recordCount(), 2);
    c->Main_CDS->first();
    EXPECT_EQ(c->Main_CDS->field(QStringLiteral("NUMERO_REMESSA")).asInteger(), 2);
    EXPECT_EQ(c->Main_CDS->field(QStringLiteral("DESC_TIPO_REMESSA")).asString(), "PlugBoleto (Manual)");
}

// "Remove": an instruction of a sent remittance refuses the whole removal; otherwise the marked
// ones leave and a remittance left empty goes. Nothing marked still asks and runs.
TEST_F(AssistentePlugBoleto, RemoveTakesMarkedInstructionsOutButNotThoseOfASentRemittance)
{
    test::ScriptedUi ui;
    auto c = Console();
    Assistente(ui, *c, [&](TF_RemessaPlugBoleto& w) {
        w.B_Adiciona->click();
        ASSERT_EQ(Distribuicao(), "21:9241 24:9221 25:9211,9231,9251");
        const double registro = Banco().scalar(QStringLiteral(
            "SELECT sequencial_remessa FROM tulva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 9211")).toDouble();
        Banco().execute(QStringLiteral("UPDATE tulva_fin.remessa SET data_envio = current_date WHERE sequencial_remessa = :r"),
                        {{QStringLiteral("r"), registro}});
        Marca(w, 9211);
        Marca(w, 9241);
        ui.answer(QMessageBox::Yes);
        w.B_Remove->click();
        EXPECT_EQ(ui.texts().last(), "Não é permitida a exclusão da instrução 9211 pois já foi gerado o arquivo!");
        EXPECT_EQ(Distribuicao(), "21:9241 24:9221 25:9211,9231,9251") << "nothing taken out";

        Banco().execute(QStringLiteral("UPDATE tulva_fin.remessa SET data_envio = NULL WHERE sequencial_remessa = :r"),
                        {{QStringLiteral("r"), registro}});
        Marca(w, 9211);
        Marca(w, 9241);
        ui.answer(QMessageBox::Yes);
        w.B_Remove->click();
        EXPECT_EQ(Distribuicao(), "24:9221 25:9231,9251");
        EXPECT_EQ(Remessas(), 2) << "the emptied remittance of kind 21 is gone";
        EXPECT_EQ(w.CDS_InstrucaoTitulo->recordCount(), 3);

        // "Inverter Seleção" on 1, 0, 0 gives 0, 1, 1.
        Marca(w, 9221);
        w.B_InverterSelecao->click();
        QStringList marcas;
        for (w.CDS_InstrucaoTitulo->first(); !w.CDS_InstrucaoTitulo->eof(); w.CDS_InstrucaoTitulo->next())
            marcas << w.CDS_InstrucaoTitulo->field(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).asString() + u'='
                          + w.CDS_InstrucaoTitulo->field(QStringLiteral("SELECIONA")).asString();
        EXPECT_EQ(marcas, (QStringList{"9221=0", "9231=1", "9251=1"}));
        w.B_DesmarcarTodos->click();
        const int perguntas = int(ui.messages().size());
        ui.answer(QMessageBox::Yes);
        w.B_Remove->click();
        EXPECT_EQ(ui.messages().size(), perguntas + 1) << "asked even with nothing marked";
        EXPECT_EQ(Distribuicao(), "24:9221 25:9231,9251");
        w.B_Sair->click();
    });
    EXPECT_EQ(Remessas(), 0);
}

// "&Cancela" after "Voltar" undoes every remittance of the run, those seen in the second step too.
TEST_F(AssistentePlugBoleto, CancelaAfterVoltarUndoesTheWholeRun)
{
    test::ScriptedUi ui;
    auto c = Console();
    int vistas = 0;
    Assistente(ui, *c, [&](TF_RemessaPlugBoleto& w) {
        w.B_Adiciona->click();
        w.resize(w.sizeHint().width(), 600);
        test::SalvaRetrato(w, "assistente-passo1.png");
        ui.onModal([&](QDialog& d) {
            auto& passo2 = dynamic_cast<TF_RemessaPlugBoleto_Detalhe&>(d);
            vistas = passo2.Q_Geradas->recordCount();
            test::SalvaRetrato(passo2, "assistente-passo2.png");
            passo2.B_Voltar->click();
            return passo2.result();
        });
        w.B_Proximo->click();
        EXPECT_TRUE(w.isVisible()) << "back on the first step";
        EXPECT_FALSE(w.ConcluiuWizard);
        w.B_Sair->click();
    });
    EXPECT_EQ(vistas, 3);
    EXPECT_EQ(Remessas(), 0);
    EXPECT_TRUE(Chave(77).isEmpty());
}

// "Gerar Arquivo" of a web-service remittance: the batch of its kind goes to the service and the
// remittance is recorded as the service answered; the detail form stays on it.
TEST_F(AssistentePlugBoleto, TheWebRoadSendsTheBatchOfTheRemittancesKind)
{
    ServicoFalso servico;
    host::ConfiguracaoServicoBoleto configuracao(servico.url());
    servico.responde(kBoletos, Resposta{200, Envelope(Json::array()).dump()});
    const auto arquivo = [](const char* nome, const char* conteudo) {
        return Envelope({{"_sucesso", {{{"arquivo", nome}, {"remessa", QByteArray(conteudo).toBase64().toStdString()},
                                        {"situacao", "GERADA"}, {"mensagem", "Remessa gerada"}}}},
                         {"_falha", Json::array()}}).dump();
    };
    servico.responde(kRemessas, Resposta{200, arquivo("REG.txt", "01REGISTRO")});
    servico.responde(kBaixa, Resposta{200, Envelope({{"protocolo", "B-1"}}).dump()});
    servico.responde(kBaixaResultado, Resposta{200, arquivo("BX.txt", "01BAIXA")});
    servico.responde(kAlteracao, Resposta{200, Envelope({{"protocolo", "A-1"}}).dump()});
    QTemporaryDir pasta;
    struct Caso {
        const char* nome;
        int conta;
        const char* numero;
        int instrucao; // moved into the remittance
        std::vector<std::string> rotas;
        const char* linha; // situation, message and file name of the remittance row (%1 the file saved, %2 the key)
        const char* tipo;  // the titles' TIPO_REMESSA afterwards
    };
    const Caso casos[] = {
        {"registration by hand", 110, "8888", 9211, {kBoletos, kRemessas}, "G|Remessa gerada|%1", "PM"},
        {"write-off by hand", 110, "8888", 9221, {kBoletos, kBaixa, kBaixaResultado}, "G|Remessa gerada|%1", "PM"},
        {"automatic value change", 111, "8889", 9241, {kAlteracao}, "E|Remessa Encaminhada ao Banco|Remessa Automatica %2", "PA"},
    };
    int remessa = 9300;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ++remessa;
        test::CriaRemessa(Banco(), remessa, remessa - 9300, QStringLiteral("2026-03-05 08:30:00"), caso.conta);
        Banco().execute(QStringLiteral("UPDATE tulva_fin.instrucao_titulo SET sequencial_remessa = :r WHERE sequencial_instrucao_receber = :i"),
                        {{QStringLiteral("r"), remessa}, {QStringLiteral("i"), caso.instrucao}});
        Banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET sequencial_conta_corrente = :c WHERE sequencial_titulo_receber = "
                                       "(SELECT sequencial_titulo_receber FROM tulva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = :i)"),
                        {{QStringLiteral("c"), caso.conta}, {QStringLiteral("i"), caso.instrucao}});
        const size_t antes = servico.chamadas().size();
        test::ScriptedUi ui;
        ui.saveAs(pasta.filePath(QStringLiteral("%1.txt").arg(remessa)));
        auto c = Console(QString::fromLatin1(caso.numero));
        ASSERT_TRUE(c->Main_CDS->locate(QStringLiteral("SEQUENCIAL_REMESSA"), remessa));
        bool enviou = false;
        ui.onModal([&](QDialog& d) {
            auto& f = dynamic_cast<cob::remessa::TF_ArquivoRemessaDetalhe&>(d);
            f.show();
            f.b_Enviar->click();
            enviou = true;
            EXPECT_FALSE(f.b_Enviar->isEnabled()) << "sent";
            EXPECT_EQ(f.sequencialRemessa(), remessa) << "the form stays on its remittance";
            // An automatic account's file is what the service was sent, opened from the user's folder.
            QString aberto;
            frame::DefineAbridorArquivo([&aberto](const QString& a) { aberto = a; return true; });
            f.DBT_ArquivoClick();
            frame::DefineAbridorArquivo({});
            if (caso.conta == 111) {
                EXPECT_EQ(aberto, QDir(frame::PastaPrivadaUsuario()).filePath(QStringLiteral("TELVARROAutomatica.txt")));
                EXPECT_EQ(Le(aberto), Banco().scalar(QStringLiteral("SELECT arquivo FROM tulva_fin.remessa WHERE sequencial_remessa = :r"),
                                                            {{QStringLiteral("r"), remessa}}).toString().toUtf8() + "\r\n");
            } else {
                EXPECT_EQ(aberto, pasta.filePath(QStringLiteral("%1.txt").arg(remessa)));
            }
            f.close();
            return int(QDialog::Rejected);
        });
        c->B_Altera->click();
        EXPECT_TRUE(enviou);
        std::vector<std::string> rotas;
        const auto chamadas = servico.chamadas();
        for (size_t i = antes; i < chamadas.size(); ++i) rotas.push_back(chamadas[i].rota);
        EXPECT_EQ(rotas, caso.rotas);
        EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT concat_ws('|', situacao, mensagem, nome_arquivo) FROM tulva_fin.remessa "
                                                "WHERE sequencial_remessa = :r"), {{QStringLiteral("r"), remessa}}).toString(),
                  QString::fromUtf8(caso.linha)
                      .replace(QStringLiteral("%1"), pasta.filePath(QStringLiteral("%1.txt").arg(remessa)))
                      .replace(QStringLiteral("%2"), QString::number(remessa)));
        EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT t.tipo_remessa FROM tulva_fin.titulo_receber t JOIN tulva_fin.instrucao_titulo i "
                                                "USING (sequencial_titulo_receber) WHERE i.sequencial_instrucao_receber = :i"),
                                 {{QStringLiteral("i"), caso.instrucao}}).toString(), QString::fromLatin1(caso.tipo));
    }
}

// "Novo" of the detail form of a web-service account opens the wizard instead of a new row: the
// wizard's save makes the remittance, the console's list is read again and stays on the form's
// remittance, and nothing is left to save on closing.
TEST_F(AssistentePlugBoleto, TheDetailFormsNovoOpensTheWizardAndInsertsNoRow)
{
    test::CriaRemessa(Banco(), 9200, 1, QStringLiteral("2026-03-05 08:30:00"), 110);
    Banco().execute(QStringLiteral("UPDATE tulva_fin.instrucao_titulo SET sequencial_remessa = 9200 WHERE sequencial_instrucao_receber = 9211"));
    test::ScriptedUi ui;
    auto c = Console();
    ASSERT_EQ(c->Main_CDS->recordCount(), 1);
    bool assistente = false;
    int linhasDepois = 0;
    QVariant atualDepois;
    bool inserindo = true;
    ui.onModal([&](QDialog& d) {
        auto& f = dynamic_cast<cob::remessa::TF_ArquivoRemessaDetalhe&>(d);
        f.show();
        ui.onModal([&](QDialog& d1) {
            auto& w = dynamic_cast<TF_RemessaPlugBoleto&>(d1);
            assistente = true;
            w.RB_TituloAvuslo->setChecked(true);
            w.EDT_Avulso->setText(QStringLiteral("T925-1"));
            w.B_Adiciona->click();
            ui.onModal([&](QDialog& d2) {
                auto& passo2 = dynamic_cast<TF_RemessaPlugBoleto_Detalhe&>(d2);
                passo2.B_Concluir->click();
                return passo2.result();
            });
            w.B_Proximo->click();
            return w.result();
        });
        f.B_Novo->click();
        linhasDepois = c->Main_CDS->recordCount();
        atualDepois = c->Main_CDS->field(QStringLiteral("SEQUENCIAL_REMESSA")).value();
        inserindo = c->Main_CDS->state() == platform::DatasetState::Insert;
        f.close();
        return int(QDialog::Rejected);
    });
    c->B_Altera->click();
    EXPECT_TRUE(assistente);
    EXPECT_FALSE(inserindo) << "no new row of the form's own";
    EXPECT_EQ(Remessas(), 2) << "the one shown and the wizard's";
    EXPECT_EQ(Distribuicao(), "25:9211 25:9251");
    EXPECT_EQ(linhasDepois, 2) << "the list read again shows the wizard's remittance";
    EXPECT_EQ(atualDepois.toInt(), 9200) << "and stays on the form's remittance";
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

} // namespace
