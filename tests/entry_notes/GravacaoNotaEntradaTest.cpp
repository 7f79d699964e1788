// Storing an entry note through the console's record commands and the detail window, headless on
// real PostgreSQL over the seed notas_entrada: the defaults of a new note, its save, its reopening
// with the partner fields by kind, the delete refusal, the closed note's bulletin mark, the duplicate
// question both ways and an imported note whose key is stored refused.
#include "ConsoleEntradaSupport.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/list/ChecagensGravacao.h"
#include "fiscal_docs/entry_prints/TF_Rel_Nota_Entrada_Unica.h"
#include "frame/TF_Login_Confirmacao.h"
#include "host/ServicoEmissaoLocal.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/FakeHttpServer.h"
#include "frame/Sessao.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Error.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Uncaught.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace tulva::test {
namespace {

using entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo;
using namespace Qt::StringLiterals;

class GravacaoNotaEntrada : public ConsoleEntrada {
protected:
    static void SetUpTestSuite()
    {
        ConsoleEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "notas_entrada_gravacao",
                       QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8030"));
    }
    void SetUp() override
    {
        ConsoleEntrada::SetUp();
        entry_notes::detail::RegistraJanelaDetalhe();
        console = Abre();
        detalhe = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(entry_notes::F_Nota_Entrada_Detalhe_Novo.data());
        ASSERT_NE(detalhe, nullptr);
        for (QCheckBox* c : {console->CkbAbertas, console->CkbFechadas, console->CkbDivergentes})
            c->setChecked(true);
        console->DataInicialEd->setDate(QDate::currentDate().addDays(-500));
        console->btnLocalizaClick();
        platform::setUncaughtHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                erros << platform::MensagemDe(x);
            }
        });
    }
    void TearDown() override
    {
        platform::setUncaughtHandler({});
        console.reset();
        entry_notes::Fabricas().detalhe = nullptr;
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    }
    platform::Query& nota() { return console->Q_Nota_Entrada(); }
    QVariant campo(const char* nome) { return nota().field(QString::fromLatin1(nome)).value(); }
    void poe(const char* nome, const QVariant& v) { nota().field(QString::fromLatin1(nome)).setValue(v); }
    // Leaves the window throwing away what it holds.
    void Descarta()
    {
        detalhe->Cancela();
        detalhe->B_Sair->click();
    }
    // A new note of supplier 4081 typed whole: category, number and series 1, its key of those.
    void PreencheNova(double categoria, int numero)
    {
        poe("CODIGO_FORNECEDOR", 4081);
        poe("RAZAO_SOCIAL_FORNECEDOR", u"Insumos Pantanal Ltda"_s);
        poe("CGC_FORNECEDOR", u"22810001000134"_s);
        poe("UF_CLIENTE_FORNECEDOR", u"MS"_s);
        poe("SEQUENCIAL_CATEGORIA_ENTRADA", categoria);
        poe("NOTA_ENTRADA", numero);
        poe("SERIE", u"1"_s);
        poe("ESPECIE", u"NFE"_s);
        poe("DATA_EMISSAO", QDateTime(QDate(2025, 11, 3), QTime(0, 0)));
        poe("ID_MODELO_DOCUMENTO_EFD", 8155);
        poe("CODIGO_MODELO_DOCUMENTO", u"55"_s);
        poe("TOTAL_PRODUTOS", 50.0);
        poe("VALOR_TOTAL", 50.0);
        poe("CHAVE_ACESSO_NFE", ChaveAcesso(u"50"_s, u"2511"_s, u"22810001000134"_s, u"55"_s, u"1"_s, QString::number(numero), u"1"_s,
                                            QString::number(numero)));
    }
    // The console's note on the given database, listed again there.
    void ListaEm(platform::Database& db)
    {
        nota().setDatabase(&db);
        console->btnLocalizaClick();
    }

    void EscolheEmpresa(double codigo)
    {
        for (int i = 0; i < console->Combo_Empresa->count(); ++i)
            if (console->Combo_Empresa->itemData(i).toDouble() == codigo) console->Combo_Empresa->setCurrentIndex(i);
    }

    std::unique_ptr<entry_notes::list::TF_Nota_Entrada_Novo> console;
    TF_Nota_Entrada_Detalhe_Novo* detalhe = nullptr;
    ScriptedUi roteiro;
    QStringList erros;
};

TEST_F(GravacaoNotaEntrada, ANoteIsCreatedSavedReopenedAndDeletedThroughTheConsolesCommands)
{
    double chave = 0;
    QVariant senha;
    roteiro.onModal([&](QDialog&) {
        EXPECT_TRUE(detalhe->isVisible());
        EXPECT_EQ(nota().state(), platform::DatasetState::Insert);
        // The defaults of a new note, in the filter's company.
        chave = campo("SEQUENCIAL_NOTA_ENTRADA").toDouble();
        EXPECT_GT(chave, 0);
        EXPECT_EQ(campo("CODIGO_EMPRESA").toInt(), 81);
        EXPECT_EQ(campo("RAZAO_SOCIAL_EMPRESA").toString(), u"Frigorífico Entrada Ltda"_s);
        EXPECT_EQ(campo("UF_EMPRESA").toString(), u"MS"_s);
        EXPECT_TRUE(campo("SERIE").isNull());
        EXPECT_EQ(campo("TIPO_FRETE").toString(), u"C"_s);
        EXPECT_EQ(campo("CONFERIDA").toString(), u"N"_s);
        EXPECT_EQ(campo("DATA_ENTRADA").toDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
        senha = campo("SENHA");
        EXPECT_GT(senha.toDouble(), 0);
        for (const char* c : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO",
                              "TRANSFERENCIA", "IMPORTADA", "RATEIO_MANUAL", "VOUCHER", "VOUCHER_UTILIZADO"})
            EXPECT_EQ(campo(c).toDouble(), 0) << c;
        EXPECT_EQ(campo("SITUACAO").toString(), u"A"_s);
        EXPECT_EQ(campo("DESCRICAO_SITUACAO").toString(), u"ABERTA"_s);
        EXPECT_EQ(campo("ORIGEM").toString(), u"M"_s);
        EXPECT_EQ(campo("CODIGO_INDICE").toInt(), 1);
        EXPECT_EQ(campo("TIPO_DOCUMENTOS_RELACIONADOS").toString(), u"NE"_s);
        // The company and dates open for typing, the partner fields the supplier's.
        EXPECT_FALSE(detalhe->DBEdit5->isReadOnly());
        EXPECT_FALSE(detalhe->DBDateEdit1->isReadOnly());
        EXPECT_EQ(detalhe->Label1->text(), u"Fornecedor"_s);
        EXPECT_EQ(detalhe->DBEdit1->dataField(), u"CODIGO_FORNECEDOR"_s);
        poe("CODIGO_FORNECEDOR", 4081);
        poe("SEQUENCIAL_CATEGORIA_ENTRADA", 8101);
        poe("NOTA_ENTRADA", 125001);
        poe("SERIE", u"1"_s);
        poe("ESPECIE", u"NFE"_s);
        poe("DATA_EMISSAO", QDateTime(QDate::currentDate(), QTime(0, 0)));
        poe("TOTAL_PRODUTOS", 100.0);
        poe("VALOR_TOTAL", 100.0);
        // Without a model the save checks refuse it; the row stays in insert with what was typed.
        detalhe->B_Grava->click();
        EXPECT_EQ(roteiro.texts(), QStringList{u"É necessário informar o Modelo do Documento na Aba Dados! "_s});
        EXPECT_EQ(nota().state(), platform::DatasetState::Insert);
        EXPECT_EQ(campo("NOTA_ENTRADA").toInt(), 125001);
        EXPECT_TRUE(detalhe->isVisible());
        poe("ID_MODELO_DOCUMENTO_EFD", 8155);
        poe("CODIGO_MODELO_DOCUMENTO", u"55"_s);
        // What the supplier's loading fills, and the NF-e's key made of the note's parts.
        poe("UF_CLIENTE_FORNECEDOR", u"MS"_s);
        poe("CHAVE_ACESSO_NFE", ChaveAcesso(u"50"_s, QDate::currentDate().toString(u"yyMM"_s), u"22810001000134"_s, u"55"_s, u"1"_s,
                                            u"125001"_s, u"1"_s, u"125001"_s));
        detalhe->B_Grava->click();
        // After the first post the category and company are locked.
        EXPECT_TRUE(detalhe->DBEdit28->isReadOnly());
        EXPECT_FALSE(detalhe->b_categoria->isEnabled());
        EXPECT_TRUE(detalhe->DBEdit5->isReadOnly());
        if (detalhe->isVisible()) Descarta();
        return QDialog::Accepted;
    });
    console->B_Novo->click();
    ASSERT_GT(chave, 0);
    const platform::Params p{{u"n"_s, chave}};
    const platform::Result r = banco().exec(
        u"SELECT codigo_empresa, codigo_fornecedor, nota_entrada, serie, situacao, origem, senha, tipo_frete, valor_total "
        "FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s, p);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toInt(), 81);
    EXPECT_EQ(r.value(0, 1).toInt(), 4081);
    EXPECT_EQ(r.value(0, 2).toInt(), 125001);
    EXPECT_EQ(r.value(0, 3).toString(), u"1"_s);
    // The save closes the note through the close command: 100,00 of products without items is a
    // divergence.
    EXPECT_EQ(r.value(0, 4).toString(), u"D"_s);
    EXPECT_EQ(r.value(0, 5).toString(), u"M"_s);
    EXPECT_EQ(r.value(0, 6).toDouble(), senha.toDouble());
    EXPECT_EQ(r.value(0, 7).toString(), u"C"_s);
    EXPECT_EQ(r.value(0, 8).toDouble(), 100.0);

    // Reopened: the company locked, on the items' tab, the flag of an import cleared.
    console->btnLocalizaClick();
    ASSERT_TRUE(nota().locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave));
    entry_notes::NotaGeradaPorXML = true;
    bool viu = false;
    roteiro.onModal([&](QDialog&) {
        viu = true;
        EXPECT_TRUE(detalhe->DBEdit5->isReadOnly());
        EXPECT_FALSE(detalhe->findChild<QWidget*>(u"b_empresa"_s)->isEnabled());
        EXPECT_TRUE(detalhe->TabSheetItens->isVisible());
        EXPECT_FALSE(entry_notes::NotaGeradaPorXML);
        EXPECT_EQ(detalhe->Label1->text(), u"Fornecedor"_s);
        Descarta();
        return QDialog::Rejected;
    });
    console->B_Altera->click();
    EXPECT_TRUE(viu);

    // Deleting is refused while a purchase order was delivered with the note; the row stays.
    banco().execute(u"INSERT INTO tulva_mat.ordem_compra_entregue VALUES (:n, 2026, 125)"_s, p);
    roteiro.answer(QMessageBox::Yes);
    console->B_Exclui->click();
    EXPECT_TRUE(roteiro.texts().contains(u"NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE "
                                         "COMPRA ANTES DE EXCLUIR A NOTA"_s));
    const auto existe = [&] {
        return banco().scalar(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s, p).toInt();
    };
    EXPECT_EQ(existe(), 1);
    banco().execute(u"DELETE FROM tulva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = :n"_s, p);
    ASSERT_TRUE(nota().locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave));
    roteiro.answer(QMessageBox::Yes);
    console->B_Exclui->click();
    EXPECT_EQ(existe(), 0);
}

// The console's two print methods, bound to no control: the receipt asks the logged user's
// confirmation first, and a confirmation refused asks no printer and prints nothing; the single
// note's report makes the console's note the detail's table and opens on it.
TEST_F(GravacaoNotaEntrada, ThePrintMethodsOpenTheReceiptAfterTheLoginAndTheReportOnTheConsolesNote)
{
    AnsweringPrintServices impressora;
    ASSERT_TRUE(nota().locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8003));
    bool login = false, bloqueado = false;
    roteiro.onModal([&](QDialog& d) -> int {
        auto* l = dynamic_cast<frame::TF_Login_Confirmacao*>(&d);
        login = l != nullptr;
        if (l) {
            bloqueado = !l->Usuario->isEnabled();
            l->B_Cancela->click();
        }
        return int(QDialog::Rejected);
    });
    console->b_reciboClick();
    EXPECT_TRUE(login);
    EXPECT_TRUE(bloqueado) << "the user logged on signs: only the password is typed";
    EXPECT_EQ(impressora.dialogs, 0);
    EXPECT_TRUE(impressora.previewPages.empty());

    detalhe->MainTable = nullptr;
    QString aberto, numero;
    roteiro.onModal([&](QDialog& d) -> int {
        aberto = d.objectName();
        if (auto* r = dynamic_cast<fiscal_docs::entry_prints::TF_Rel_Nota_Entrada_Unica*>(&d)) numero = r->edtNotaEntrada->text();
        return int(QDialog::Rejected);
    });
    console->BtnImprime1Click();
    EXPECT_EQ(detalhe->MainTable.data(), &nota());
    EXPECT_EQ(aberto, u"F_Rel_Nota_Entrada_Unica"_s);
    EXPECT_EQ(numero, campo("NOTA_ENTRADA").toString());
    EXPECT_EQ(impressora.dialogs, 0);
    EXPECT_TRUE(impressora.previewPages.empty());
}

TEST_F(GravacaoNotaEntrada, AReturnNoteOpensOnTheCustomersFields)
{
    // As an import opens one note: every situation, no period, the note's key.
    platform::Query& q = nota();
    q.close();
    for (const char* s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO", "FECHADA", "CANCELADA", "DENEGADA"})
        q.bind(QString::fromLatin1(s), u"S"_s);
    q.bind(u"ELIMINAR_FILTRO_DATA"_s, 1).bind(u"CODIGO_EMPRESA"_s, 81).bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8020);
    q.open();
    ASSERT_TRUE(nota().locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8020));
    bool viu = false;
    roteiro.onModal([&](QDialog&) {
        viu = true;
        EXPECT_EQ(detalhe->Label1->text(), u"Cliente"_s);
        EXPECT_EQ(detalhe->DBEdit1->dataField(), u"CODIGO_CLIENTE"_s);
        EXPECT_EQ(detalhe->DBEdtCNPJPessoa->dataField(), u"CGC_CLIENTE"_s);
        EXPECT_EQ(detalhe->DBEdit1->text(), u"981"_s);
        Descarta();
        return QDialog::Rejected;
    });
    console->B_Altera->click();
    EXPECT_TRUE(viu);
}

TEST_F(GravacaoNotaEntrada, ANewNoteNeedsACompanyAndTakesTheFiltersWithItsCountrysSeries)
{
    // "<Todas>": refused, the bar back on the session's company, no window.
    EscolheEmpresa(0);
    bool abriu = false;
    roteiro.onModal([&](QDialog&) {
        abriu = true;
        return QDialog::Rejected;
    });
    console->B_Novo->click();
    EXPECT_FALSE(abriu);
    EXPECT_EQ(roteiro.texts(), QStringList{u"Empresa não foi selecionada."_s});
    EXPECT_EQ(roteiro.messages().value(0).caption, u"Informação"_s);
    EXPECT_EQ(console->EmpresaEscolhida(), 81);

    // Company 82 of country 598: the filter's company, series "A".
    banco().execute(u"INSERT INTO tulva_fis.pais (id_pais, codigo_pais, descricao) VALUES (598, 598, 'URUGUAI') ON CONFLICT DO NOTHING"_s);
    banco().execute(u"UPDATE tulva_fis.empresa SET id_pais = 598 WHERE codigo_empresa = 82"_s);
    EscolheEmpresa(82);
    roteiro.onModal([&](QDialog&) {
        EXPECT_EQ(campo("CODIGO_EMPRESA").toInt(), 82);
        EXPECT_EQ(campo("CODIGO_PAIS").toInt(), 598);
        EXPECT_EQ(campo("SERIE").toString(), u"A"_s);
        Descarta();
        return QDialog::Rejected;
    });
    console->B_Novo->click();
    banco().execute(u"UPDATE tulva_fis.empresa SET id_pais = 1 WHERE codigo_empresa = 82"_s);
    EXPECT_EQ(nota().state(), platform::DatasetState::Browse);
}

TEST_F(GravacaoNotaEntrada, AClosedNoteOfACategoryThatPrintsNoNoteMarksItsBulletinOnEveryPost)
{
    // 8007 is closed, its category 8101 prints no note.
    banco().execute(u"INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada) VALUES (81251, 8007)"_s);
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET id_boletim_ocorrencia_dev = 81251 WHERE sequencial_nota_entrada = 8007"_s);
    console->btnLocalizaClick();
    const auto situacao = [&] {
        return banco().scalar(u"SELECT situacao FROM tulva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 81251"_s);
    };
    for (int vez = 0; vez < 2; ++vez) {
        banco().execute(u"UPDATE tulva_ven.boletim_ocorrencia_dev SET situacao = NULL WHERE id_boletim_ocorrencia_dev = 81251"_s);
        ASSERT_TRUE(nota().locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8007));
        nota().edit();
        {
            platform::Transaction t(banco());
            nota().post();
            nota().applyUpdates();
            t.commit();
        }
        nota().commitUpdates();
        EXPECT_EQ(situacao().toString(), u"I"_s) << vez;
    }
    // A note that does not read "FECHADA" marks nothing.
    banco().execute(u"UPDATE tulva_ven.boletim_ocorrencia_dev SET situacao = NULL WHERE id_boletim_ocorrencia_dev = 81251"_s);
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET id_boletim_ocorrencia_dev = 81251 WHERE sequencial_nota_entrada = 8001"_s);
    console->btnLocalizaClick();
    ASSERT_TRUE(nota().locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8001));
    nota().edit();
    nota().post();
    nota().cancelUpdates();
    EXPECT_TRUE(situacao().isNull());
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET id_boletim_ocorrencia_dev = NULL WHERE sequencial_nota_entrada IN (8001, 8007)"_s);
    banco().execute(u"DELETE FROM tulva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 81251"_s);
}

// The save checks that read the database, against the stored rows of the seeds: each case edits a
// stored note (or makes a new one) on the console's dataset as an import does (the detail window
// not showing), with the stored rows it differs by, inside a unit that is rolled back; the post
// either refuses with the step's text or is applied, and what was stored is read back.
TEST_F(GravacaoNotaEntrada, TheSaveChecksReadTheStoredRows)
{
    const QString chave8001 = ChaveAcesso(u"50"_s, u"2612"_s, u"22810001000134"_s, u"55"_s, u"1"_s, u"1001"_s, u"1"_s, u"1001"_s);
    const auto guardado = [this](const QString& sql, double nota) { return banco().scalar(sql, {{u"n"_s, nota}}); };
    const auto coluna = [&](const char* nome) {
        return [&, nome](double nota) {
            return guardado(u"SELECT "_s + QString::fromLatin1(nome) + u" FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s,
                            nota);
        };
    };
    const auto nova = [this](double categoria, int numero) { return [this, categoria, numero] { PreencheNova(categoria, numero); }; };
    const auto nada = [] {};
    struct Caso {
        const char* nome;
        double nota; // the stored note edited; 0: a new note
        QStringList antes;
        std::function<void()> prepara;
        QString recusa; // empty: saved; "-": refused without a message (a question declined)
        std::function<void(double nota)> confere = {};
        QMessageBox::StandardButton resposta = QMessageBox::NoButton;
        std::optional<bool> aviso = {}; // a saved note's warnings shown, or none, when it matters
    };
    const QString sefaz = u"Não é permitido gravar essa Nota com a Chave de acesso "_s + chave8001 + u" pois ela se encontra com a situação %1, na SEFAZ! Por favor,verifique! "_s;
    const QString serieProdutor = u"Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos "
                                  "Parametros Comerciais, aba Faturamento!"_s;
    const QString inativo = u"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s;
    const auto produtor = [this](const char* serie) {
        return [this, serie] {
            detalhe->vNFE_Produtor_Rural = 1;
            poe("SERIE", QString::fromLatin1(serie));
        };
    };
    const auto empenho = [this](int codigo, QVariant objeto) {
        return [this, codigo, objeto] {
            detalhe->plano_contas_unificado = 1;
            poe("CODIGO_EMPENHO", codigo);
            poe("CODIGO_OBJETO_CUSTO", objeto);
        };
    };
    const std::vector<Caso> casos = {
        // 2: every answer of SEFAZ but the authorisation refuses the key.
        {"2 authorised", 8001, {}, [this] { detalhe->ErroChaveAcessoSefaz = u"N"_s; }, {}},
        {"2 cancelled", 8001, {}, [this] { detalhe->ErroChaveAcessoSefaz = u"CANCELADA"_s; }, sefaz.arg(u"CANCELADA"_s)},
        {"2 unknown", 8001, {}, [this] { detalhe->ErroChaveAcessoSefaz = u"NÃO LOCALIZADA"_s; }, sefaz.arg(u"NÃO LOCALIZADA"_s)},
        {"2 denied", 8001, {}, [this] { detalhe->ErroChaveAcessoSefaz = u"DENEGADA"_s; }, sefaz.arg(u"DENEGADA"_s)},
        // 3: a producer's series lies in 920-969.
        {"3 series 919", 8001, {}, produtor("919"), serieProdutor},
        {"3 series 920", 8001, {}, produtor("920"), {}, [&](double n) { EXPECT_EQ(coluna("serie")(n).toString(), u"920"_s); }},
        {"3 series 969", 8001, {}, produtor("969"), {}},
        {"3 series 970", 8001, {}, produtor("970"), serieProdutor},
        // 6: the partner's entity, none counting as inactive.
        {"6 inactive entity", 8036, {}, nada, inativo},
        {"6 no entity", 8037, {}, nada, inativo},
        {"6 supplier's entity made inactive", 8001, {u"UPDATE tulva_ven.entidade SET ativa = 0 WHERE id_entidade = 8181"_s}, nada, inativo},
        // 8: the supplier active in purchasing, its DIFAL rule taken; a new note's category active.
        {"8 inactive supplier", 8035, {}, nada, u"Fornecedor inexistente ou inativo!"_s},
        {"8 supplier's DIFAL rule", 8038, {}, [this] { poe("FORMA_CALCULO_DIFAL", u"U"_s); }, {},
         [this](double) { EXPECT_EQ(campo("FORMA_CALCULO_DIFAL").toString(), u"B"_s); }},
        {"8 deactivated category", 0, {}, nova(8111, 1090), u"Categoria informada não está ativa!"_s},
        // 10: the key of an electronic model checked against the stored supplier, state and company.
        {"10 stored key holds", 8001, {}, nada, {}, [&](double n) { EXPECT_EQ(coluna("chave_acesso_nfe")(n).toString(), chave8001); },
         QMessageBox::NoButton, false},
        {"10 no key", 8001, {}, [this] { poe("CHAVE_ACESSO_NFE", QVariant()); },
         u"Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"_s},
        {"10 series not numeric", 8001, {}, [this] { poe("SERIE", u"A"_s); },
         u"Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"_s},
        {"10 state without SEFAZ code", 8001, {u"UPDATE tulva_mat.estado SET codigo_orgao_sefaz = NULL WHERE uf = 'MS'"_s}, nada,
         u"É Necessário informar o Código do Orgão Sefaz para o Estado MS, Esse Código deve ser informado no Cadastro de estado!"_s},
        // (8038 is typed, not imported: its key is written on update.)
        {"10 model not electronic", 8038, {u"UPDATE tulva_fis.modelo_documento_efd SET eletronico = 0 WHERE id_modelo_documento_efd = 8155"_s},
         nada, {}, [&](double n) { EXPECT_TRUE(coluna("chave_acesso_nfe")(n).isNull()); }},
        {"10 another issuer's key kept by an import", 8038, {},
         [this] {
             poe("CHAVE_ACESSO_NFE", ChaveAcesso(u"50"_s, u"2511"_s, u"22830003000195"_s, u"55"_s, u"1"_s, u"1038"_s, u"1"_s, u"1038"_s));
         },
         {}, [&](double n) { EXPECT_EQ(coluna("chave_acesso_nfe")(n).toString().mid(6, 14), u"22830003000195"_s); }, QMessageBox::NoButton,
         true},
        // 14: under flow "EN" the reception of the complement chain's first note.
        {"14 first note received, none given", 8030, {}, nada, u"Não existe recepção para esta nota. É necessário recepcionar a mercadoria."_s},
        {"14 first note's reception given", 8030, {}, [this] { poe("ID_RECEPCAO_PRODUTO", 80311); }, {},
         [&](double n) { EXPECT_EQ(coluna("id_recepcao_produto")(n).toInt(), 80311); }},
        {"14 category not updating stock", 8030, {u"UPDATE tulva_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'N' WHERE numero = 8108"_s},
         [this] { poe("ID_RECEPCAO_PRODUTO", 80311); },
         u"A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta nota.\nNão é possível gravar a nota."_s},
        {"14 cycle of complements", 8032, {}, nada,
         u"As notas complementares formam um ciclo ou uma cadeia longa demais: 1032/1 -> 1033/1 -> 1032/1. Por favor, verifique as notas de origem!"_s},
        // 16: the commitment's account and its cost objects.
        {"16 cost object not linked", 8001, {}, empenho(8161, 8163),
         u"Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "_s},
        {"16 cost object linked", 8001, {}, empenho(8161, 8162), {},
         [&](double n) { EXPECT_EQ(coluna("codigo_objeto_custo")(n).toInt(), 8162); }},
        {"16 the account's single object fills the note's", 8001, {}, empenho(8165, QVariant()), {},
         [&](double n) {
             EXPECT_EQ(coluna("codigo_objeto_custo")(n).toInt(), 8163);
             EXPECT_EQ(campo("DESCRICAO_OBJETO_CUSTO").toString(), u"EXPEDIÇÃO"_s);
         }},
        {"16 account without cost centre", 8001, {}, empenho(8162, 8161), {},
         [&](double n) {
             EXPECT_TRUE(coluna("codigo_objeto_custo")(n).isNull());
             EXPECT_EQ(coluna("codigo_empenho")(n).toInt(), 8162);
         }},
        {"16 inactive commitment", 8001, {}, empenho(8164, QVariant()),
         u"Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
         "Plano de Contas! "_s},
        // 20: a new note of a category the company prints takes the counter's number.
        {"20 company-issued number", 0, {}, nova(8110, 1091), {},
         [&](double n) {
             const int numero = coluna("nota_entrada")(n).toInt();
             EXPECT_NE(numero, 1091);
             EXPECT_EQ(numero, campo("NOTA_ENTRADA").toInt());
             EXPECT_EQ(banco().scalar(u"SELECT tulva_mat.gerar_numero_nfe(81, 'NE')"_s).toInt(), numero + 1);
         }},
        {"20 typed number kept", 0, {}, nova(8101, 1092), {}, [&](double n) { EXPECT_EQ(coluna("nota_entrada")(n).toInt(), 1092); }},
        // 23: the stamp of the supplier with the earliest validity.
        {"23 stamp of the supplier", 8001, {u"UPDATE tulva.config_tulva SET codigo_pais_empresa = 5860"_s},
         [this] { poe("NUMERO_TIMBRADO", u"12345678"_s); }, {},
         [&](double n) {
             EXPECT_EQ(coluna("id_controle_timbrado")(n).toInt(), 8172);
             EXPECT_EQ(campo("DATA_VALIDADE").toDateTime(), QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
         }},
        {"23 stamp of another supplier", 8001, {u"UPDATE tulva.config_tulva SET codigo_pais_empresa = 5860"_s},
         [this] { poe("NUMERO_TIMBRADO", u"87654321"_s); }, u"Número Timbrado inválido ou não cadastrado! Por favor, verifique!"_s},
        // 26: the physical reception's date.
        {"26 entry date taken from the reception", 8034, {}, nada, {},
         [&](double n) { EXPECT_EQ(coluna("data_entrada")(n).toDateTime(), QDateTime(QDate(2025, 11, 4), QTime(10, 30))); },
         QMessageBox::Yes},
        {"26 entry date kept: not saved", 8034, {}, nada, u"-"_s, {}, QMessageBox::No},
        {"26 emitted after the reception", 8034, {}, [this] { poe("DATA_EMISSAO", QDateTime(QDate(2025, 11, 4), QTime(12, 0))); },
         u"Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior que a Data da Recepção Física "
         "das mercadorias! Recepção Física no. 80341 feita na data: 04/11/2025 10:30:00! Verifique!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        detalhe->ErroChaveAcessoSefaz = u"N"_s;
        detalhe->vNFE_Produtor_Rural = 0;
        detalhe->plano_contas_unificado = 0;
        const qsizetype mensagens = roteiro.texts().size();
        platform::Transaction t(banco());
        for (const QString& sql : c.antes) banco().execute(sql);
        console->btnLocalizaClick();
        if (c.nota != 0) {
            ASSERT_TRUE(nota().locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, c.nota));
            nota().edit();
        } else {
            nota().append();
        }
        const double chave = campo("SEQUENCIAL_NOTA_ENTRADA").toDouble();
        c.prepara();
        if (c.resposta != QMessageBox::NoButton) roteiro.answer(c.resposta);
        QString recusa;
        try {
            nota().post();
        } catch (const platform::Abort&) {
            recusa = u"-"_s;
        } catch (const std::exception& e) {
            recusa = platform::MensagemDe(e);
        }
        EXPECT_EQ(recusa, c.recusa);
        if (recusa.isEmpty()) {
            nota().applyUpdates();
            if (c.confere) c.confere(chave);
            if (c.aviso) {
                EXPECT_EQ(roteiro.texts().size() > mensagens, *c.aviso) << roteiro.texts().mid(mensagens).join(u'\n').toStdString();
            }
        } else {
            EXPECT_NE(nota().state(), platform::DatasetState::Browse); // the row keeps what was typed
            nota().cancel();
        }
        t.rollback();
        nota().cancelUpdates();
    }
    console->btnLocalizaClick();
}

// Two connections, each saving through the console's post (the save checks inside a transaction
// of its own): the number of a company-issued note (category 8110) is taken under the counter
// row's lock inside the save's unit, so while the first save holds its number the second waits
// and, given up, is refused and takes none: the next save takes the next number; a save whose
// unit rolls back gives its number back.
TEST_F(GravacaoNotaEntrada, TwoSavesTakeTwoNumbersAndARefusedSaveTakesNone)
{
    std::unique_ptr<platform::Connection> outra = frame::AbreConexaoDaSessao(banco());
    platform::Database dbOutra(u"Outra"_s);
    dbOutra.attach(outra->handle());
    platform::Database* propria = nota().database();
    detalhe->ErroChaveAcessoSefaz = u"N"_s;
    // A new note posted and written in the caller's unit; its number.
    const auto salva = [this](int digitado) {
        nota().append();
        PreencheNova(8110, digitado);
        nota().post();
        const double numero = campo("NOTA_ENTRADA").toDouble();
        nota().applyUpdates();
        return numero;
    };
    double primeiro = 0, guardada = 0;
    {
        platform::Transaction a(banco());
        primeiro = salva(1093);
        EXPECT_NE(primeiro, 1093);
        guardada = campo("SEQUENCIAL_NOTA_ENTRADA").toDouble();
        ListaEm(dbOutra);
        {
            platform::Transaction b(*outra);
            outra->execute(u"SET LOCAL lock_timeout = '200ms'"_s);
            nota().append();
            PreencheNova(8110, 1094);
            EXPECT_THROW(nota().post(), std::exception);
            nota().cancel();
            b.rollback();
        }
        ListaEm(*propria);
        a.commit();
    }
    ListaEm(dbOutra);
    {
        platform::Transaction b(*outra);
        EXPECT_EQ(salva(1095), primeiro + 1);
        b.rollback(); // its unit undone: the number goes back
    }
    ListaEm(*propria);
    {
        platform::Transaction a(banco());
        EXPECT_EQ(salva(1096), primeiro + 1);
        a.rollback();
    }
    banco().execute(u"DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s, {{u"n"_s, guardada}});
    console->btnLocalizaClick();
}

// The same document imported from two connections at once, each through the console's post: the
// second import waits on the advisory lock of company and key (given up here: refused), and once
// the first is stored the second finds its note and is refused with the duplicate text.
TEST_F(GravacaoNotaEntrada, TheSameDocumentImportedFromTwoConnectionsIsStoredOnce)
{
    std::unique_ptr<platform::Connection> outra = frame::AbreConexaoDaSessao(banco());
    platform::Database dbOutra(u"Outra"_s);
    dbOutra.attach(outra->handle());
    platform::Database* propria = nota().database();
    detalhe->ErroChaveAcessoSefaz = u"N"_s;
    const QString chave = ChaveAcesso(u"50"_s, u"2511"_s, u"22810001000134"_s, u"55"_s, u"1"_s, u"125777"_s, u"1"_s, u"125777"_s);
    // The document's note, as an import writes it (the detail not showing).
    const auto importa = [this] {
        nota().append();
        PreencheNova(8101, 125777);
        poe("IMPORTADA", 1);
        nota().post();
    };
    const auto guardadas = [&] {
        return banco().scalar(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE chave_acesso_nfe = :c"_s, {{u"c"_s, chave}}).toInt();
    };
    {
        platform::Transaction a(banco());
        importa();
        nota().applyUpdates();
        ListaEm(dbOutra);
        {
            platform::Transaction b(*outra);
            outra->execute(u"SET LOCAL lock_timeout = '200ms'"_s);
            EXPECT_THROW(importa(), std::exception);
            nota().cancel();
            b.rollback();
        }
        ListaEm(*propria);
        a.commit();
    }
    EXPECT_EQ(guardadas(), 1);
    ListaEm(dbOutra);
    {
        platform::Transaction b(*outra);
        QString recusa;
        try {
            importa();
        } catch (const std::exception& e) {
            recusa = platform::MensagemDe(e);
        }
        EXPECT_TRUE(recusa.startsWith(u"Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: 125777\r"_s))
            << recusa.toStdString();
        nota().cancel();
        b.rollback();
    }
    ListaEm(*propria);
    EXPECT_EQ(guardadas(), 1);
    // A note typed by hand, or one being edited, is not this check's business.
    EXPECT_FALSE(entry_notes::list::RecusaImportacaoDuplicada(
        banco(), {{u"CHAVE_ACESSO_NFE"_s, chave}, {u"IMPORTADA"_s, 1}, {u"CODIGO_EMPRESA"_s, 81}, {u"SEQUENCIAL_NOTA_ENTRADA"_s, 0}}, false));
    banco().execute(u"DELETE FROM tulva_mat.nota_entrada WHERE chave_acesso_nfe = :c"_s, {{u"c"_s, chave}});
    console->btnLocalizaClick();
}

// A new note typed with note 8001's company, supplier, number and series, its species in lower
// case: the duplicate question, declined (nothing stored, the row kept in insert) and accepted
// (stored); then the same document imported again, whose key note 8001 holds, refused.
TEST_F(GravacaoNotaEntrada, TheDuplicateQuestionBothWaysAndAnImportedNotesStoredKeyRefused)
{
    const QString chave8001 = banco().scalar(u"SELECT chave_acesso_nfe FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8001"_s).toString();
    ASSERT_EQ(chave8001.size(), 44);
    const QString pergunta = u"Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em maiúsculo ou "
                             "minúsculo no campo \"Espécie\".\nDeseja realmente gravar essa Nota Fiscal?"_s;
    const auto digita = [&](int importada) {
        poe("CODIGO_FORNECEDOR", 4081);
        poe("SEQUENCIAL_CATEGORIA_ENTRADA", 8101);
        poe("NOTA_ENTRADA", 1001);
        poe("SERIE", u"1"_s);
        poe("ESPECIE", u"nfe"_s);
        poe("DATA_EMISSAO", QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        poe("TOTAL_PRODUTOS", 100.0);
        poe("VALOR_TOTAL", 100.0);
        poe("ID_MODELO_DOCUMENTO_EFD", 8155);
        poe("CODIGO_MODELO_DOCUMENTO", u"55"_s);
        poe("UF_CLIENTE_FORNECEDOR", u"MS"_s);
        poe("CHAVE_ACESSO_NFE", chave8001);
        poe("IMPORTADA", importada);
    };
    const auto guardadas = [&] {
        return banco().scalar(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE codigo_empresa = 81 AND nota_entrada = 1001"_s).toInt();
    };
    double chave = 0;
    roteiro.onModal([&](QDialog&) {
        chave = campo("SEQUENCIAL_NOTA_ENTRADA").toDouble();
        digita(0);
        roteiro.answer(QMessageBox::No);
        detalhe->B_Grava->click();
        EXPECT_EQ(roteiro.texts(), QStringList{pergunta});
        EXPECT_EQ(nota().state(), platform::DatasetState::Insert);
        EXPECT_EQ(campo("ESPECIE").toString(), u"nfe"_s);
        EXPECT_EQ(guardadas(), 1) << "declined: nothing stored";
        roteiro.answer(QMessageBox::Yes);
        detalhe->B_Grava->click();
        // Accepted, the save goes on (the window's closing questions follow it).
        EXPECT_EQ(roteiro.texts().mid(0, 2), (QStringList{pergunta, pergunta}));
        EXPECT_NE(nota().state(), platform::DatasetState::Insert);
        if (detalhe->isVisible()) Descarta();
        return QDialog::Accepted;
    });
    console->B_Novo->click();
    EXPECT_EQ(guardadas(), 2) << "accepted: stored beside note 8001";
    EXPECT_EQ(banco().scalar(u"SELECT especie FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s, {{u"n"_s, chave}})
                  .toString(),
              u"nfe"_s);
    banco().execute(u"DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s, {{u"n"_s, chave}});

    // The same document imported again: its key is stored, so it is refused whatever is answered.
    roteiro.onModal([&](QDialog&) {
        digita(1);
        roteiro.answer(QMessageBox::Yes);
        detalhe->B_Grava->click();
        const QStringList textos = roteiro.texts();
        EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [](const QString& t) {
            return t.startsWith(u"Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: 1001\r"_s);
        })) << textos.join(u" | "_s).toStdString();
        EXPECT_EQ(nota().state(), platform::DatasetState::Insert);
        if (detalhe->isVisible()) Descarta();
        return QDialog::Accepted;
    });
    console->B_Novo->click();
    EXPECT_EQ(guardadas(), 1) << "the imported note is not stored";
}

} // namespace
} // namespace tulva::test

namespace tulva::test {
namespace {

// The SEFAZ check of a new model-55 note's key against the emission server's stand-in (the
// document server and the XML-document service with its mirror of company 81's destined notes),
// then the note's save: every result but "N" refused.
class ConsultaSefazEntrada : public GravacaoNotaEntrada {
protected:
    static constexpr auto kCnpj = u"11810001000118";
    void Configura(host::ServicoEmissaoLocal& servidor, bool https = false)
    {
        const QUrl url(servidor.url());
        banco().execute(u"DELETE FROM tulva_nfe.parametros WHERE codigo_empresa = 81"_s);
        banco().execute(u"INSERT INTO tulva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha, "
                        "edoc_delimitador, edoc_https, edoc_host, edoc_porta) VALUES (81, '127.0.0.1', :porta, 'FRIGO81', 'entrada81', "
                        "'s3nh@ 81&;', '|', :https, 'nao.usado', '1')"_s,
                        {{u"porta"_s, QString::number(url.port())}, {u"https"_s, https ? 1 : 0}});
        banco().execute(u"UPDATE tulva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1 WHERE codigo_empresa = 81"_s);
    }
    static host::ServicoEmissaoLocal::NotaDestinada Destinada(const QString& chave, const char* situacao)
    {
        host::ServicoEmissaoLocal::NotaDestinada n;
        n.chave = chave;
        n.situacao = QString::fromUtf8(situacao);
        n.serie = u"1"_s;
        n.dtemissao = u"03/11/2025"_s;
        n.cnpj = chave.mid(6, 14);
        return n;
    }
    static int Chamadas(const host::ServicoEmissaoLocal& s, const char* caminho)
    {
        int n = 0;
        for (const auto& c : s.chamadas()) n += c.caminho == QLatin1String(caminho);
        return n;
    }
    // The check of the typed key, its failure's text (empty when none).
    QString Verifica()
    {
        try {
            detalhe->VerificaSituacaoSefaz();
        } catch (const std::exception& e) {
            return platform::MensagemDe(e);
        }
        return {};
    }
    // The note's save (its post): the refusal's text, empty when it was taken.
    QString Grava()
    {
        try {
            nota().post();
        } catch (const std::exception& e) {
            nota().cancel();
            return platform::MensagemDe(e);
        }
        nota().applyUpdates();
        return {};
    }
};

TEST_F(ConsultaSefazEntrada, ANewNfesKeyIsCheckedAndEveryResultButAuthorisedRefusesTheSave)
{
    host::ServicoEmissaoLocal servidor({QString::fromUtf16(kCnpj), u"FRIGO81"_s, u"entrada81"_s, u"s3nh@ 81&;"_s});
    ConfiguracaoDaVez ini({{u"documentos_xml/endereco"_s, servidor.url()}});
    const QString naoLocalizada = u"NÃO LOCALIZADA"_s;
    enum Mirror { Espelhada, Anunciada, Ausente };
    const struct Caso {
        const char* nome;
        int numero;
        const char* situacao;
        Mirror onde;
        std::function<void(host::ServicoEmissaoLocal&)> prepara;
        QString erro;          // ErroChaveAcessoSefaz after the check
        bool falha;            // the check reached the user as a failure
        int consultas, sincronizacoes;
        QString rotulo;
        bool grava;
    } casos[] = {
        {"authorised", 7101, "AUTORIZADA", Espelhada, {}, u"N"_s, false, 1, 0, {}, true},
        {"cancelled", 7102, "CANCELADA", Espelhada, {}, u"CANCELADA"_s, false, 1, 0, u"Nota CANCELADA na SEFAZ!"_s, false},
        {"denied", 7103, "DENEGADA", Espelhada, {}, u"DENEGADA"_s, false, 1, 0, u"Nota DENEGADA na SEFAZ!"_s, false},
        {"absent: one synchronisation, then found", 7104, "AUTORIZADA", Anunciada, {}, u"N"_s, false, 2, 1, {}, true},
        {"still absent", 7105, "AUTORIZADA", Ausente, {}, naoLocalizada, false, 2, 1,
         u"Nota não localizada na SEFAZ! Tente a opção Sincronizar!"_s, false},
        {"656", 7106, "AUTORIZADA", Ausente, [](host::ServicoEmissaoLocal& s) { s.setIntervaloConsumoIndevidoMs(3600000); },
         naoLocalizada, false, 1, 1, u"Consumo indevido, tente mais tarde."_s, false},
        {"connection dropped during the check", 7107, "AUTORIZADA", Espelhada,
         [](host::ServicoEmissaoLocal& s) { s.cortaResposta(u"/XmlDbWS.dll/soap/ITDM"_s, true); }, naoLocalizada, true, 1, 0, {}, false},
        {"connection dropped during the synchronisation", 7108, "AUTORIZADA", Anunciada,
         [](host::ServicoEmissaoLocal& s) { s.cortaResposta(u"/ManagerAPIWeb/nfe/envia"_s, true); }, naoLocalizada, true, 1, 1,
         u"Enviando solicitação a Sefaz...(esse processo demora um pouco)"_s, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        platform::Transaction t(banco());
        Configura(servidor);
        servidor.limpaChamadas();
        nota().append();
        PreencheNova(8110, c.numero);
        const QString chave = campo("CHAVE_ACESSO_NFE").toString();
        if (c.onde == Espelhada) servidor.espelhaNotaDestinada(QString::fromUtf16(kCnpj), Destinada(chave, c.situacao));
        if (c.onde == Anunciada) servidor.anunciaNotaDestinada(QString::fromUtf16(kCnpj), Destinada(chave, c.situacao));
        if (c.prepara) {
            c.prepara(servidor);
            // 656: the server was consumed a moment ago.
            if (c.numero == 7106) Verifica();
            servidor.limpaChamadas();
        }
        // The previous note's "N" is not this key's.
        detalhe->ErroChaveAcessoSefaz = u"N"_s;
        detalhe->SincronizouSefaz = 0;
        const QString falha = Verifica();
        EXPECT_EQ(!falha.isEmpty(), c.falha) << falha.toStdString();
        EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, c.erro);
        EXPECT_EQ(Chamadas(servidor, "/XmlDbWS.dll/soap/ITDM"), c.consultas);
        EXPECT_EQ(Chamadas(servidor, "/ManagerAPIWeb/nfe/envia"), c.sincronizacoes);
        if (!c.rotulo.isEmpty()) { EXPECT_EQ(detalhe->LblResultadoSefaz->text(), c.rotulo); }
        EXPECT_EQ(!detalhe->SBResultadoSefazOk->isHidden(), c.erro == u"N");
        EXPECT_TRUE(detalhe->TimerSefaz->isActive()) << "the timer runs again after the check";
        const QString recusa = Grava();
        if (c.grava) EXPECT_TRUE(recusa.isEmpty()) << recusa.toStdString();
        else
            EXPECT_EQ(recusa, u"Não é permitido gravar essa Nota com a Chave de acesso "_s + chave + u" pois ela se encontra com a situação "_s
                                  + c.erro + u", na SEFAZ! Por favor,verifique! "_s);
        servidor.setIntervaloConsumoIndevidoMs(0);
        servidor.cortaResposta(u"/XmlDbWS.dll/soap/ITDM"_s, false);
        servidor.cortaResposta(u"/ManagerAPIWeb/nfe/envia"_s, false);
        t.rollback();
        nota().cancelUpdates();
    }
    console->btnLocalizaClick();
}

// The synchronisation's request as the stand-in recorded it: the login in the Cookie (its values
// encoded once; the stand-in checked the password), the form field "arquivo" encoded once; over
// TLS when EDOC_HTTPS says so, the server's certificate verified. A key of 43 digits sends nothing.
TEST_F(ConsultaSefazEntrada, TheRequestCarriesTheCookieAndTheFieldAndGoesOverTlsWhenSet)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(FazCertificado(pasta.path()));
    const QString certificado = pasta.filePath(u"certificado.pem"_s);
    for (bool https : {false, true}) {
        SCOPED_TRACE(https ? "https" : "http");
        std::unique_ptr<host::ServicoEmissaoLocal> servidor =
            https ? std::make_unique<host::ServicoEmissaoLocal>(host::ServicoEmissaoLocal::Login{QString::fromUtf16(kCnpj), u"FRIGO81"_s,
                                                                                                 u"entrada81"_s, u"s3nh@ 81&;"_s},
                                                                u"|"_s, certificado, pasta.filePath(u"chave.pem"_s))
                  : std::make_unique<host::ServicoEmissaoLocal>(
                        host::ServicoEmissaoLocal::Login{QString::fromUtf16(kCnpj), u"FRIGO81"_s, u"entrada81"_s, u"s3nh@ 81&;"_s});
        ConfiguracaoDaVez ini({{u"documentos_xml/endereco"_s, servidor->url()},
                               {u"documentos_xml/certificados_ca"_s, https ? certificado : QString()},
                               {u"edoc/certificados_ca"_s, https ? certificado : QString()}});
        platform::Transaction t(banco());
        Configura(*servidor, https);
        nota().append();
        PreencheNova(8110, 7111);
        const QString chave = campo("CHAVE_ACESSO_NFE").toString();
        servidor->anunciaNotaDestinada(QString::fromUtf16(kCnpj), Destinada(chave, "AUTORIZADA"));
        detalhe->ErroChaveAcessoSefaz = u"N"_s;
        detalhe->SincronizouSefaz = 0;
        EXPECT_EQ(Verifica(), QString());
        EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, u"N"_s);
        EXPECT_EQ(detalhe->ServerURL, servidor->url());
        const auto chamadas = servidor->chamadas();
        const auto envia = std::find_if(chamadas.begin(), chamadas.end(), [](const auto& c) { return c.caminho == u"/ManagerAPIWeb/nfe/envia"; });
        ASSERT_NE(envia, chamadas.end());
        EXPECT_TRUE(envia->loginAceito) << "the password reached the server whole";
        EXPECT_EQ(envia->cookieCnpj, QString::fromUtf16(kCnpj));
        EXPECT_EQ(envia->cookieGrupo, u"FRIGO81"_s);
        EXPECT_EQ(envia->cookieUsuario, u"entrada81"_s);
        EXPECT_EQ(envia->corpo, "arquivo=Documento%3Ddfe");
        EXPECT_EQ(envia->campo(u"arquivo"_s), u"Documento=dfe"_s);
        EXPECT_FALSE(roteiro.texts().join(u'\n').contains(u"s3nh@"_s)) << "the password in no message";

        // A key of 43 digits: nothing sent, the key unverified.
        servidor->limpaChamadas();
        poe("CHAVE_ACESSO_NFE", chave.left(43));
        EXPECT_EQ(Verifica(), QString());
        EXPECT_TRUE(servidor->chamadas().isEmpty());
        EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, u"NÃO LOCALIZADA"_s);
        EXPECT_EQ(detalhe->LblResultadoSefaz->text(), u"Chave de Acesso deve possuir 44 dígitos"_s);
        nota().cancel();
        t.rollback();
        nota().cancelUpdates();
    }
    console->btnLocalizaClick();
}

// The road a user takes in the window: a new NF-e typed with its key, the key's exit checking
// it (found after one synchronisation), then each button against the stand-in's answers (the
// note cancelled, denied, another key still absent, 656, an EXCEPTION), the panel pictured after each, and the
// note saved once its key is authorised again.
TEST_F(ConsultaSefazEntrada, TheWindowChecksTheTypedKeyAndItsButtonsDoWhatTheirHintsSay)
{
    host::ServicoEmissaoLocal servidor({QString::fromUtf16(kCnpj), u"FRIGO81"_s, u"entrada81"_s, u"s3nh@ 81&;"_s});
    ConfiguracaoDaVez ini({{u"documentos_xml/endereco"_s, servidor.url()}});
    Configura(servidor);
    double guardada = 0;
    QString chave;
    const auto cnpj = QString::fromUtf16(kCnpj);
    // The header at the size the window takes on a desktop, its result label with its room.
    const auto quadro = [this](const char* nome) {
        detalhe->resize(1400, 820);
        SalvaRetrato(*detalhe->Panel1, QString::fromLatin1(nome));
    };
    roteiro.onModal([&](QDialog&) {
        PreencheNova(8101, 7121);
        chave = campo("CHAVE_ACESSO_NFE").toString();
        servidor.anunciaNotaDestinada(cnpj, Destinada(chave, "AUTORIZADA"));
        detalhe->ExibeChaveAcesso();
        detalhe->DBEdit_ChaveAcessoNFeExit();
        EXPECT_TRUE(detalhe->PnConsultaChaveAcesso->isVisible());
        EXPECT_TRUE(detalhe->SBConsultaSEFAZ->isEnabled());
        EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, u"N"_s);
        EXPECT_TRUE(detalhe->SBResultadoSefazOk->isVisible());
        EXPECT_EQ(Chamadas(servidor, "/ManagerAPIWeb/nfe/envia"), 1) << "one synchronisation, then found";
        quadro("sefaz-autorizada.png");

        // "Consultar situação da Nota na SEFAZ." looks the key up, without a synchronisation.
        servidor.limpaChamadas();
        servidor.espelhaNotaDestinada(cnpj, Destinada(chave, "CANCELADA"));
        EXPECT_EQ(detalhe->SBConsultaSEFAZ->toolTip(), u"Consultar situação da Nota na SEFAZ."_s);
        detalhe->SBConsultaSEFAZ->click();
        EXPECT_EQ(Chamadas(servidor, "/ManagerAPIWeb/nfe/envia"), 0);
        EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, u"CANCELADA"_s);
        EXPECT_EQ(detalhe->LblResultadoSefaz->text(), u"Nota CANCELADA na SEFAZ!"_s);
        EXPECT_TRUE(detalhe->SBResultadoSefazErro->isVisible());
        quadro("sefaz-cancelada.png");
        servidor.espelhaNotaDestinada(cnpj, Destinada(chave, "DENEGADA"));
        detalhe->SBConsultaSEFAZ->click();
        EXPECT_EQ(detalhe->LblResultadoSefaz->text(), u"Nota DENEGADA na SEFAZ!"_s);
        quadro("sefaz-denegada.png");

        // Another key, absent from SEFAZ too: one synchronisation and the user told so.
        poe("CHAVE_ACESSO_NFE", chave.left(43) + (chave.right(1) == u"9" ? u"8"_s : u"9"_s));
        detalhe->DBEdit_ChaveAcessoNFeExit();
        EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, u"NÃO LOCALIZADA"_s);
        EXPECT_EQ(detalhe->LblResultadoSefaz->text(), u"Nota não localizada na SEFAZ! Tente a opção Sincronizar!"_s);
        quadro("sefaz-nao-localizada.png");

        // "Sincronizar com SEFAZ." synchronises: at once again, 656.
        servidor.setIntervaloConsumoIndevidoMs(3600000);
        EXPECT_EQ(detalhe->SBSinconizaSEFAZ->toolTip(), u"Sincronizar com SEFAZ."_s);
        servidor.limpaChamadas();
        detalhe->SBSinconizaSEFAZ->click();
        EXPECT_EQ(Chamadas(servidor, "/ManagerAPIWeb/nfe/envia"), 1);
        EXPECT_EQ(Chamadas(servidor, "/XmlDbWS.dll/soap/ITDM"), 0) << "656 stops before a lookup";
        EXPECT_EQ(detalhe->LblResultadoSefaz->text(), u"Consumo indevido, tente mais tarde."_s);
        quadro("sefaz-consumo-indevido.png");
        servidor.setIntervaloConsumoIndevidoMs(0);

        // A synchronisation the server answers with an EXCEPTION: its text as it came, with
        // the error icon, and the key left unverified.
        servidor.substitui(u"/ManagerAPIWeb/nfe/envia"_s, {200, u"EXCEPTION|EErroComunicacao|Serviço da SEFAZ indisponível"_s.toUtf8()});
        detalhe->SBSinconizaSEFAZ->click();
        EXPECT_EQ(detalhe->LblResultadoSefaz->text(), u"EXCEPTION|EErroComunicacao|Serviço da SEFAZ indisponível"_s);
        EXPECT_TRUE(detalhe->SBResultadoSefazErro->isVisible());
        EXPECT_FALSE(detalhe->SBResultadoSefazOk->isVisible());
        EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, u"NÃO LOCALIZADA"_s);
        quadro("sefaz-falha.png");
        servidor.restaura(u"/ManagerAPIWeb/nfe/envia"_s);

        // The note refused while its key is unverified, saved once it is authorised.
        detalhe->B_Grava->click();
        EXPECT_TRUE(detalhe->isVisible());
        EXPECT_EQ(nota().state(), platform::DatasetState::Insert);
        poe("CHAVE_ACESSO_NFE", chave);
        servidor.espelhaNotaDestinada(cnpj, Destinada(chave, "AUTORIZADA"));
        detalhe->DBEdit_ChaveAcessoNFeExit();
        EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, u"N"_s);
        guardada = campo("SEQUENCIAL_NOTA_ENTRADA").toDouble();
        detalhe->B_Grava->click();
        if (detalhe->isVisible()) Descarta();
        return QDialog::Accepted;
    });
    console->B_Novo->click();
    EXPECT_TRUE(roteiro.texts().contains(u"Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!"_s));
    EXPECT_TRUE(roteiro.texts().join(u'\n').contains(u"pois ela se encontra com a situação NÃO LOCALIZADA, na SEFAZ!"_s))
        << roteiro.texts().join(u'\n').toStdString();
    const platform::Result r = banco().exec(u"SELECT chave_acesso_nfe FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s,
                                            {{u"n"_s, guardada}});
    ASSERT_EQ(r.rowCount(), 1) << "saved once its key is authorised";
    EXPECT_EQ(r.value(0, 0).toString(), chave);
    banco().execute(u"DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s, {{u"n"_s, guardada}});
    banco().execute(u"DELETE FROM tulva_nfe.parametros WHERE codigo_empresa = 81"_s);
    banco().execute(u"UPDATE tulva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 0 WHERE codigo_empresa = 81"_s);
}

} // namespace
} // namespace tulva::test
