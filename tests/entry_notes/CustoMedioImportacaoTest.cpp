// The older import forms' average-cost refresh headless on real PostgreSQL (seeds notas_entrada
// and importacao_xml, the remembered mappings of category 9181): the console made by the test
// makes its detail and item windows and its XML import dialog; the NF-e 3.10 and 2.00 documents
// are fetched by key from the emission server's stand-in and saved in their own import forms. An
// item that got a credit has its unit cost recomputed through the item window and posted (the
// middle form inside the save's unit, the oldest after its commit), the value the item window
// gives that row by itself; items without credit are left as the save wrote them; a refresh that
// fails in the middle form leaves no note.
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"
#include "entry_notes/list/TF_Nota_Entrada_Novo.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Dados_XML_Novo.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/ErrosCapturados.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "ConsoleImportacao.h"
#include "LembradosImportacao.h"
#include "SessaoImportacao.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <memory>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

// The two older documents, each under the key of its own text.
struct Documento {
    const char* arquivo;
    QString chave;
    QString numero;
};
const Documento kNFe310{"nfe310.xml", u"50160511222333000181550010000003101000003108"_s, u"310"_s};
const Documento kNFe200{"nfe200.xml", u"50120311222333000181550010000002001000002008"_s, u"200"_s};

// The fixture without its second item's ICMS ST, which the item post refuses without a format
// (the import stores none), so that the refresh's post accepts both rows, and with a discount on
// its first item, on which the oldest form's cost differs from the standard one; comSt: as it is.
QByteArray Fixture(const char* nome, bool comSt = false)
{
    QFile f(QStringLiteral(TULVA_XML_FIXTURES "/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << nome;
    QByteArray d = f.readAll();
    if (comSt) return d;
    d.replace("<vUnTrib>3.5000000000</vUnTrib><indTot>1</indTot>", "<vUnTrib>3.5000000000</vUnTrib><vDesc>10.00</vDesc><indTot>1</indTot>");
    d.replace("<vICMSST>21.42</vICMSST>", "<vICMSST>0.00</vICMSST>");
    d.replace("<vST>21.42</vST>", "<vST>0.00</vST>");
    d.replace("<vNF>838.92</vNF>", "<vNF>817.50</vNF>");
    return d;
}

class CustoMedioImportacao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        config_ = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
        biblioteca_ = new test::BibliotecaConectada;
        test::SemeiaSeFaltar(banco(), "notas_entrada", u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8001"_s);
        test::SemeiaSeFaltar(banco(), "importacao_xml", u"SELECT count(*) FROM tulva_ven.entidade WHERE id_entidade = 9101"_s);
        servidor_ = new host::ServicoEmissaoLocal({u"98765432000110"_s, u"G1"_s, u"usr"_s, u"s3nh@"_s});
        InstalaRecusa();
    }
    static void TearDownTestSuite()
    {
        ApagaRecusa();
        delete servidor_;
        delete biblioteca_;
        delete config_;
    }
    void SetUp() override
    {
        banco().execute(u"BEGIN"_s);
        for (const char* sql : kLembrados) banco().execute(QString::fromUtf8(sql));
        test::PreparaConsoleImportacao(banco(), servidor_->porta());
        for (const Documento* d : {&kNFe310, &kNFe200})
            servidor_->defineDocumento({.chave = d->chave, .xml = QString::fromUtf8(Fixture(d->arquivo))});
        test::AbreConsoleImportacao(console, detalhe, dialogo);
        if (HasFatalFailure()) return;
        item = qobject_cast<entry_notes::items::TF_Nota_Entrada_Detalhe_Item_Novo*>(detalhe->F_Nota_Entrada_Detalhe_Item_Novo.data());
        ASSERT_NE(item, nullptr);
    }
    void TearDown() override
    {
        console.reset();
        entry_notes::detail::SubJanelas() = {};
        entry_notes::Fabricas() = {};
        entry_notes::ImportadaComInconsistencia = false;
        entry_notes::NotaGeradaPorXML = false;
        banco().execute(u"ROLLBACK"_s);
    }
    static platform::Connection& banco() { return biblioteca_->banco(); }

    // The database refusing any change of an item's unit cost while the test's transaction asks
    // for it (the save inserts its items with theirs; only a refresh changes it afterwards).
    // Installed for the suite before any test's transaction holds the table.
    static void InstalaRecusa()
    {
        auto dono = test::TestDatabase::instance().connectAdmin();
        dono->execute(uR"(CREATE OR REPLACE FUNCTION tulva_mat.recusa_custo_medio() RETURNS trigger LANGUAGE plpgsql AS $$
            BEGIN
                IF current_setting('tulva_teste.recusa_custo_medio', true) = '1' THEN RAISE EXCEPTION 'custo médio recusado'; END IF;
                RETURN NEW;
            END $$)"_s);
        dono->execute(u"DROP TRIGGER IF EXISTS recusa_custo_medio ON tulva_mat.item_entrada"_s);
        dono->execute(u"CREATE TRIGGER recusa_custo_medio BEFORE UPDATE ON tulva_mat.item_entrada FOR EACH ROW "
                      u"WHEN (NEW.valor_unitario IS DISTINCT FROM OLD.valor_unitario) EXECUTE FUNCTION tulva_mat.recusa_custo_medio()"_s);
    }
    static void ApagaRecusa()
    {
        auto dono = test::TestDatabase::instance().connectAdmin();
        dono->execute(u"DROP TRIGGER IF EXISTS recusa_custo_medio ON tulva_mat.item_entrada"_s);
        dono->execute(u"DROP FUNCTION IF EXISTS tulva_mat.recusa_custo_medio()"_s);
    }
    static void RecusaCustoMedio() { banco().execute(u"SET LOCAL tulva_teste.recusa_custo_medio = '1'"_s); }

    // The form as the user fills it: today's entry date (inside the console's period), category
    // 9181, the items given materials 91501 and 91503 and the second one's CFOP, ICMS and IPI.
    static void Preenche(JanelaImportacao& janela)
    {
        const QDate hoje = QDate::currentDate();
        janela.edt_Data->setDate(hoje);
        janela.edt_CategoriaEntrada->setText(u"9181"_s);
        MotorImportacao& m = janela.motor();
        // Leaving the box: the category step maps the items.
        janela.edt_CategoriaEntrada->onExit(*janela.edt_CategoriaEntrada);
        ASSERT_EQ(m.RxMemoryData.recordCount(), 2);
        test::CompletaItensNfeAntiga(m);
    }

    // One import through the console's dialog: the key typed, the form filled and "&Importar"
    // pressed. The errors the import raised. The items' unit costs as stored when the refresh
    // starts are kept by material in `antes`.
    QStringList Importa(const Documento& d)
    {
        antes.clear();
        refrescos = 0;
        test::ErrosCapturados erros;
        roteiro.onModal([&](QDialog& janela) {
            auto* j = qobject_cast<JanelaImportacao*>(&janela);
            EXPECT_NE(j, nullptr);
            if (!j) return int(QDialog::Rejected);
            Preenche(*j);
            MotorImportacao& m = j->motor();
            const auto refresco = m.atualizaDadosCustoMedioUnitario;
            EXPECT_TRUE(bool(refresco)) << "the console's dialog fills the refresh";
            m.atualizaDadosCustoMedioUnitario = [this, refresco](MotorImportacao& motor, double nota) {
                ++refrescos;
                const platform::Result r = banco().exec(
                    u"SELECT codigo_material, valor_unitario FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota"_s,
                    {{u"nota"_s, nota}});
                for (int i = 0; i < r.rowCount(); ++i) antes[r.value(i, 0).toDouble()] = r.value(i, 1).toDouble();
                if (refresco) refresco(motor, nota);
            };
            j->B_Grava->click();
            return int(QDialog::Rejected);
        });
        dialogo->edt_ChaveAcesso->setText(d.chave);
        try {
            dialogo->B_ImportaClick();
        } catch (const platform::Abort&) {
        }
        return erros.textos();
    }

    static double Nota(const Documento& d)
    {
        return banco()
            .scalar(u"SELECT max(sequencial_nota_entrada) FROM tulva_mat.nota_entrada WHERE chave_acesso_nfe = :chave"_s,
                    {{u"chave"_s, d.chave}})
            .toDouble();
    }

    // Each stored item of the note: its material and unit cost, and the unit cost the item
    // window computes for that row by itself over the console's row of the note.
    struct Item {
        double material = 0, valorUnitario = 0, pelaJanela = 0, outraVariante = 0;
    };
    QList<Item> Itens(double nota, bool custoImportacao)
    {
        QList<Item> itens;
        const platform::Result r = banco().exec(
            u"SELECT codigo_material, valor_unitario FROM tulva_mat.item_entrada "
            u"WHERE sequencial_nota_entrada = :nota ORDER BY sequencial_item_entrada"_s,
            {{u"nota"_s, nota}});
        platform::Query& notas = console->Q_Nota_Entrada();
        EXPECT_TRUE(notas.active() && notas.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, nota)) << "the console's list on the note";
        platform::Query& q = detalhe->ItemEntrada();
        q.close();
        q.bind(u"sequencial_nota_entrada"_s, nota).open();
        detalhe->MainTable = &notas;
        for (int i = 0; i < r.rowCount(); ++i) {
            Item it{r.value(i, 0).toDouble(), r.value(i, 1).toDouble(), 0, 0};
            EXPECT_TRUE(q.locate(u"CODIGO_MATERIAL"_s, it.material));
            item->MainTable = &q;
            for (const bool importacao : {custoImportacao, !custoImportacao}) {
                q.edit();
                if (importacao) item->Valor_UnitarioImportacao();
                else item->Valor_Unitario();
                (importacao == custoImportacao ? it.pelaJanela : it.outraVariante) = q.field(u"VALOR_UNITARIO"_s).asFloat();
                q.cancel();
            }
            itens << it;
        }
        return itens;
    }

    std::unique_ptr<entry_notes::list::TF_Nota_Entrada_Novo> console;
    entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo* detalhe = nullptr;
    entry_notes::items::TF_Nota_Entrada_Detalhe_Item_Novo* item = nullptr;
    TF_Dados_XML_Novo* dialogo = nullptr;
    test::ScriptedUi roteiro;
    std::map<double, double> antes;
    int refrescos = 0;

    inline static test::BibliotecaConectada* biblioteca_ = nullptr;
    inline static host::ServicoEmissaoLocal* servidor_ = nullptr;
    inline static QTemporaryDir* config_ = nullptr;
};

// Both older forms: the credited items' unit costs recomputed and posted through the item window,
// each the value the window gives the row by itself over the note's values.
TEST_F(CustoMedioImportacao, ACreditedImportHasItsItemsUnitCostsRecomputedThroughTheItemWindow)
{
    const struct {
        const Documento* documento;
        bool custoImportacao;
    } casos[] = {{&kNFe310, false}, {&kNFe200, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento->arquivo);
        banco().execute(u"SAVEPOINT caso"_s);
        const QStringList erros = Importa(*c.documento);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString() << " | " << roteiro.texts().join(u'|').toStdString();
        EXPECT_EQ(refrescos, 1);
        const double nota = Nota(*c.documento);
        ASSERT_GT(nota, 0);
        const QList<Item> itens = Itens(nota, c.custoImportacao);
        ASSERT_EQ(itens.size(), 2);
        int mudados = 0, variantesDiferem = 0;
        for (const Item& it : itens) {
            SCOPED_TRACE(it.material);
            EXPECT_GT(it.valorUnitario, 0);
            EXPECT_NEAR(it.valorUnitario, it.pelaJanela, 1e-6) << "stored as the item window computes it";
            if (std::abs(it.valorUnitario - antes[it.material]) > 1e-6) ++mudados;
            if (std::abs(it.pelaJanela - it.outraVariante) > 1e-6) ++variantesDiferem;
        }
        EXPECT_GT(variantesDiferem, 0) << "the discounted row tells the two costs apart";
        EXPECT_GT(mudados, 0) << "the credited cost differs from the save's unit value";
        EXPECT_FALSE(console->telaChamadaNotaEntrada) << "the console's mark spent by the refresh";
        banco().execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// No situation of the items gives a credit: no refresh, and the database refusing any change of a
// unit cost lets the import through with the rows as the save wrote them.
TEST_F(CustoMedioImportacao, AnImportWithoutCreditsLeavesItsItemsAsSaved)
{
    for (const char* sql : {"UPDATE tulva_fis.situacao_tributaria SET codigo_tipo_tributacao = 2, substituicao_tributaria = 0",
                            "UPDATE tulva_fis.situacao_tributaria_ipi SET codigo_tipo_tributacao = 2",
                            "UPDATE tulva_fis.situacao_tributaria_pis_cofins SET codigo_tipo_tributacao = 2"})
        banco().execute(QString::fromLatin1(sql));
    RecusaCustoMedio();
    const QStringList erros = Importa(kNFe310);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(refrescos, 0);
    const double nota = Nota(kNFe310);
    ASSERT_GT(nota, 0);
    EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota"_s, {{u"nota"_s, nota}}).toInt(),
              2);
}

// The middle form refreshes inside the save's unit: a post the database refuses, or one the item
// post's own checks refuse (the ICMS ST without its format), fails the import with its reason and
// leaves no note.
TEST_F(CustoMedioImportacao, AFailingRefreshInTheMiddleFormLeavesNoNote)
{
    const struct {
        const char* caso;
        bool recusaBanco;
        QString motivo;
    } casos[] = {
        {"the database refusing the unit cost", true, u"custo médio recusado"_s},
        {"the item post refusing the row", false,
         u"Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o Formato!"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        banco().execute(u"SAVEPOINT caso"_s);
        if (c.recusaBanco) RecusaCustoMedio();
        else servidor_->defineDocumento({.chave = kNFe310.chave, .xml = QString::fromUtf8(Fixture(kNFe310.arquivo, true))});
        const QStringList erros = Importa(kNFe310);
        EXPECT_EQ(refrescos, 1);
        ASSERT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
        EXPECT_TRUE(erros.first().startsWith(u"Importação não realizada!"_s)) << erros.first().toStdString();
        EXPECT_TRUE(erros.first().contains(c.motivo)) << erros.first().toStdString();
        EXPECT_EQ(Nota(kNFe310), 0) << "the unit rolled back";
        banco().execute(u"ROLLBACK TO SAVEPOINT caso"_s);
        banco().execute(u"RESET tulva_teste.recusa_custo_medio"_s);
    }
}

} // namespace
