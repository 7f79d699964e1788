// The entry item's import tab, its additions and its trip expenses headless on real PostgreSQL
// over the seed importacao_despesas_item_entrada, through the detail window's item query and the
// real item window.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/items/TF_NotaEntradaDetalheItemAdicao_Novo.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

using entry_notes::items::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;
using entry_notes::items::TF_NotaEntradaDetalheItemAdicao_Novo;

// Fixture for tests that drive the real item window inside the callback given to AbreItem, where
// `item` is the item window and `detalhe` the detail window. Checks look at two places: Item and
// Valor read the query still being edited, Linhas and Usadas read the tables. A value seen through
// Valor is therefore no proof that it was stored. The tests write to seeded rows, so a new one
// must undo its changes here or at its own end.
class ImportacaoDespesasItemJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        // The base set-up runs first because the seeding below goes through `biblioteca`. Each
        // seed is paired with a count on one note that belongs to it: 12731 for the distribution,
        // 14741 for the import.
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "distribuicao_itens_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12731"_s);
        SemeiaSeFaltar(biblioteca->banco(), "importacao_despesas_item_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 14741"_s);
    }
    void TearDown() override
    {
        // The failure trigger goes before the clean-up. One left on this table by a test that
        // stopped half way would make the UPDATE below fail too. IF EXISTS lets the tests that
        // never planted it pass through here.
        TestDatabase::instance().connectAdmin()->execute(u"DROP TRIGGER IF EXISTS falha_teste ON tulva_fis.cte_viagem_despesa"_s);
        ApagaFalhas();
        // Brings notes 14741 and 14742 back to their seeded rows. Expense 147423 is left out of
        // the UPDATE on purpose: the seed holds it as already used, and the tests count on finding
        // it so. Additions 147411 and 147412 are seeded and stay; others on the item are removed.
        for (const char* sql : {
                 "DELETE FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 14742",
                 "UPDATE tulva_fis.cte_viagem_despesa SET id_objeto_custo_item_entrada = NULL "
                 "WHERE id_cte_viagem_despesa IN (147421, 147422, 147424, 147425, 147426)",
                 "DELETE FROM tulva_mat.item_entrada_adicao WHERE sequencial_item_entrada = 147411 "
                 "AND id_item_entrada_adicao NOT IN (147411, 147412)"})
            banco().execute(QString::fromUtf8(sql));
        JanelaItemEntrada::TearDown();
    }
    // The item window works on this same query of the detail window, so a field set here is what
    // its buttons validate and save.
    platform::Query& Item() { return *detalhe->Q_Item_Entrada; }
    QVariant Valor(const char* campo) { return Item().field(QString::fromLatin1(campo)).value(); }
    // A typed value and the control's exit, as leaving it does.
    static void Digita(platform::DBEdit* edit, const QString& texto)
    {
        edit->setText(texto);
        // The field is set before the exit runs, so the exit handler finds the typed value in it.
        // Empty text becomes a null value, not an empty string, which is how the tests clear a
        // code.
        if (platform::Field* f = edit->field()) f->setValue(texto.isEmpty() ? QVariant() : QVariant(texto));
        edit->onExit(*edit);
    }
    // The codes a lookup offers in its first column, left with Cancel.
    QStringList Oferecidos(const std::function<void()>& abre)
    {
        QStringList codigos;
        // The answer is registered before `abre` runs, because the lookup opens modally inside
        // that call and the callback is the only chance to read it. Repeated codes are kept, so
        // two remittances numbered 5001 come back as two entries.
        roteiro.onModal([&](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (p)
                for (p->Query->first(); !p->Query->eof(); p->Query->next()) codigos << p->Query->field(0).value().toString();
            return int(QDialog::Rejected);
        });
        abre();
        return codigos;
    }
    // A save the window refuses tells the user and ends silently.
    static void GravaRecusada(TF_NotaEntradaDetalheItemAdicao_Novo& j)
    {
        // Only Abort counts as a refusal. A save that goes through is reported as a failure, and
        // another exception, such as a database error, leaves the helper and fails the test.
        try {
            j.Grava();
            ADD_FAILURE() << "saved";
        } catch (const platform::Abort&) {
        }
    }
    QString Linhas()
    {
        // Gives one entry per line as value/commitment/vehicle, ordered by value, with "-" for a
        // null: "90.00/12732/-" is a line of 90.00 without vehicle. With no lines string_agg
        // yields null, which reads as an empty string.
        return banco()
            .scalar(u"SELECT string_agg(valor::text || '/' || COALESCE(codigo_empenho::text, '-') || '/' || COALESCE(id_bem::text, '-'), ',' "
                    u"ORDER BY valor) FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 14742"_s)
            .toString();
    }
    QString Usadas()
    {
        // With the seed untouched this gives "147423", the expense used from the start, so that
        // number stays in each expected list.
        return banco()
            .scalar(u"SELECT string_agg(id_cte_viagem_despesa::text, ',' ORDER BY id_cte_viagem_despesa) FROM tulva_fis.cte_viagem_despesa "
                    u"WHERE id_cte_viagem_despesa BETWEEN 147421 AND 147426 AND id_objeto_custo_item_entrada IS NOT NULL"_s)
            .toString();
    }
    // The trip-expense selection opened from the item (its button, or the distribution grid's menu
    // item "Despesa"), the step run while it shows.
    void NaSelecao(const std::function<void(TF_Nota_Entrada_Detalhe_Item_Despesa_Novo&)>& passo, bool peloMenu = false)
    {
        // Without this flag a selection that never opened would let the test pass, since the
        // checks inside `passo` would not have run.
        bool abriu = false;
        roteiro.onModal([&](QDialog& d) {
            auto* j = qobject_cast<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo*>(&d);
            EXPECT_NE(j, nullptr);
            abriu = true;
            if (j) passo(*j);
            // The dialog ends as rejected whatever the step did. A step that wants the lines
            // stored calls btnGravarClick itself.
            return int(QDialog::Rejected);
        });
        if (peloMenu) {
            item->Despesa1->trigger();
        } else {
            item->btnDespesaClick();
        }
        EXPECT_TRUE(abriu);
    }
    static QStringList Listadas(TF_Nota_Entrada_Detalhe_Item_Despesa_Novo& j)
    {
        QStringList r;
        platform::Query& q = *j.Q_ViagemDespesa;
        // Rows are read by index, in the order of the query, with no first/next walk over the
        // list.
        for (int i = 0; i < q.recordCount(); ++i) r << q.valueAt(i, q.field(u"ID_CTE_VIAGEM_DESPESA"_s)).toString();
        return r;
    }
    static void Seleciona(TF_Nota_Entrada_Detalhe_Item_Despesa_Novo& j, int despesa, int marca = 1)
    {
        platform::Query& q = *j.Q_ViagemDespesa;
        // ASSERT_TRUE leaves only this helper, not the calling test. When the expense is not
        // listed the row is left unmarked, the failure is recorded and the caller goes on.
        ASSERT_TRUE(q.locate(u"ID_CTE_VIAGEM_DESPESA"_s, despesa)) << despesa;
        q.edit();
        q.field(u"SELECIONADO"_s).setValue(marca);
        q.post();
    }
    static void Busca(TF_Nota_Entrada_Detalhe_Item_Despesa_Novo& j, const QString& coluna, const QString& operador, const QString& valor)
    {
        // The column and operator must be written exactly as the combos offer them, "Descrição
        // Veiculo" included. A combo that is not editable ignores a text it does not have and
        // keeps its earlier choice.
        j.ComboCampo->setCurrentText(coluna);
        j.ComboBox2->setCurrentText(operador);
        j.edPesquisa->setText(valor);
        j.btnLocalizarClick();
    }
};

TEST_F(ImportacaoDespesasItemJanela, TheImportTabShowsTheDeclarationAndItsLookupsClearUnknownCodesSilently)
{
    AbreItem(14741, 147411, [&] {
        EXPECT_EQ(item->DBEdit62->text(), u"2412345678"_s);
        EXPECT_EQ(item->DBTxtEsportador->text(), u"Frigorífico del Plata S.A."_s);
        // Stored by sea and on behalf of a third party: the renewal value and the intermediary show.
        EXPECT_FALSE(item->DBEValorAdicionalRenovacao->isHidden());
        // isHidden tells whether the control itself was hidden. isVisible would also be false for
        // a shown control that lies on a tab page not in front, as may be the case here.
        EXPECT_FALSE(item->DBIntermediador->isHidden());
        EXPECT_EQ(item->DBTxtIntermediador->text(), u"Comercial Importadora Atlântico Ltda"_s);

        // The count is taken before the first lookup and compared after the last one, so a message
        // from any of the typed codes in between is caught.
        const int mensagens = int(roteiro.texts().size());
        // The clearance state: a registered one named, EX and an unknown one nameless.
        const struct {
            const char* uf;
            QVariant nome;
        } estados[] = {{"ms", u"MATO GROSSO DO SUL"_s}, {"EX", QVariant()}, {"ZZ", QVariant()}, {"", QVariant()}};
        for (const auto& e : estados) {
            SCOPED_TRACE(e.uf);
            Digita(item->DBEdit66, QString::fromLatin1(e.uf));
            EXPECT_EQ(Valor("NOME_UF_DESEMBARACO"), e.nome);
            // The code is kept even when no name is found, and it ends in upper case: "ms" gives
            // "MS", while "ZZ" stays "ZZ" with a null name.
            EXPECT_EQ(Valor("UF_DESEMBARACO").toString(), QString::fromLatin1(e.uf).toUpper());
        }
        // The exporter: an active supplier named with its entity; an inactive or unknown one
        // cleared, the typed code kept.
        const struct {
            const char* codigo;
            QVariant nome, entidade;
        } exportadores[] = {{"4081", u"Insumos Pantanal Ltda"_s, 8181}, {"14741", QVariant(), QVariant()}, {"999999", QVariant(), QVariant()}};
        for (const auto& e : exportadores) {
            SCOPED_TRACE(e.codigo);
            Digita(item->DBEdtExportador, QString::fromLatin1(e.codigo));
            EXPECT_EQ(Valor("NOME_EXPORTADOR"), e.nome);
            // The supplier code and its entity are different numbers: 4081 leads to entity 8181.
            // Both sides are compared as text, so a null entity matches the empty string.
            EXPECT_EQ(Valor("ID_ENTIDADE_EXPORTADOR").toString(), e.entidade.toString());
            EXPECT_EQ(Valor("CODIGO_FORNECEDOR_EXPORTADOR").toString(), QString::fromLatin1(e.codigo));
        }
        // The intermediary: an unknown entity clears it.
        Digita(item->DBIntermediador, u"4081"_s);
        // The intermediary is typed as an entity, not as a supplier code. That is why 4081,
        // accepted as exporter above, is unknown here.
        EXPECT_TRUE(platform::isNull(Valor("NOME_ENTIDADE_INTERMEDIADOR")));
        EXPECT_TRUE(platform::isNull(Valor("IMPORT_ID_ENTIDADE_INTER")));
        Digita(item->DBIntermediador, u"14742"_s);
        // A valid intermediary has to be in place at this point, otherwise the switch to
        // own-account import below would have nothing to clear.
        EXPECT_EQ(Valor("IMPORT_ID_ENTIDADE_INTER").toInt(), 14742);
        EXPECT_EQ(roteiro.texts().size(), mensagens) << "no message for any of them";

        // The exporter's lookup offers active suppliers only.
        const QStringList oferecidos = Oferecidos([&] { item->B_exportadorClick(); });
        EXPECT_TRUE(oferecidos.contains(u"4081"_s));
        EXPECT_FALSE(oferecidos.contains(u"14741"_s));

        // Own-account import clears the intermediary; a way other than "Marítima" zeroes the
        // renewal value; the NF-e codes are stored.
        item->rgTipoIntermediador->setItemIndex(0);
        EXPECT_TRUE(item->DBIntermediador->isHidden());
        EXPECT_TRUE(platform::isNull(Valor("IMPORT_ID_ENTIDADE_INTER")));
        EXPECT_TRUE(platform::isNull(Valor("NOME_ENTIDADE_INTERMEDIADOR")));
        // The stored code is the position in the radio group plus one: item 0 is stored as 1 here,
        // and item 6 of the transport group as 7 below.
        EXPECT_EQ(Valor("IMPORT_TIPO_INTERMEDIADOR").toInt(), 1);
        item->rgViaTransporteIntermediador->setItemIndex(6);
        EXPECT_EQ(Valor("TPVIA_TRANSPORTE_INTERMEDIARIO").toInt(), 7);
        EXPECT_EQ(Valor("IMPORT_VALOR_ADICIONAL_RENOV").toDouble(), 0.0);
        EXPECT_TRUE(item->DBEValorAdicionalRenovacao->isHidden());
        // Going back to the first way shows the renewal value's control again. Only its visibility
        // is checked, not the amount it then holds.
        item->rgViaTransporteIntermediador->setItemIndex(0);
        EXPECT_FALSE(item->DBEValorAdicionalRenovacao->isHidden());

        Digita(item->DBEdtExportador, u"4084"_s);
        Digita(item->DBEdit66, u"SP"_s);
        // Both tab controls are turned to the import pages first, so that the picture shows them.
        item->PageControl1->setCurrentWidget(item->TS_Importacao);
        item->PageControl2->setCurrentWidget(item->TabSheet3);
        SalvaRetrato(*item, u"entry_notes/item-importacao.png"_s);
    });
}

// SpeedButton12 saves the item and only then opens the addition. The first half checks that a
// refused save stops there, the second that a good save is in the table before the dialog appears.
TEST_F(ImportacaoDespesasItemJanela, AnImportItemWithoutTaxBaseIsRefusedAndTheAdditionsOpenAfterTheItemsNormalSave)
{
    AbreItem(14741, 147411, [&] {
        // The refusal of the post: its warning, the "Valores" page and the base's edit.
        Item().field(u"BASE_CALCULO_IMPORTACAO"_s).setValue(0);
        // modalRuns does not move for the warning, which is found in `texts`; it would rise only
        // if the addition dialog had opened. The stored 500.0 checked below shows that the zero
        // never reached the table.
        const int janelas = roteiro.modalRuns();
        EXPECT_ANY_THROW(item->SpeedButton12Click());
        EXPECT_EQ(roteiro.modalRuns(), janelas) << "no addition after a refused save";
        EXPECT_EQ(roteiro.texts().last(),
                  u"Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!"_s);
        EXPECT_EQ(banco().scalar(u"SELECT base_calculo_importacao FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 147411"_s).toDouble(),
                  500.0);

        // A whole item saved, then the addition: refused without number, then with an inactive
        // manufacturer, stored with an active one.
        Item().field(u"BASE_CALCULO_IMPORTACAO"_s).setValue(480.00);
        // The callback runs while SpeedButton12Click is still waiting on the dialog. Reading 480.0
        // from the table here therefore proves that the item was stored before the addition was
        // shown.
        roteiro.onModal([&](QDialog& d) {
            auto* j = qobject_cast<TF_NotaEntradaDetalheItemAdicao_Novo*>(&d);
            EXPECT_NE(j, nullptr);
            if (!j) return int(QDialog::Rejected);
            EXPECT_EQ(banco().scalar(u"SELECT base_calculo_importacao FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 147411"_s)
                          .toDouble(),
                      480.0)
                << "the item stored first";
            // The dialog edits the item window's own addition query. The new row already carries
            // its item and its key when the dialog opens, before anything is saved.
            platform::Query& a = *item->Q_Adicao;
            EXPECT_EQ(a.field(u"SEQUENCIAL_ITEM_ENTRADA"_s).value().toInt(), 147411);
            EXPECT_GT(a.field(u"ID_ITEM_ENTRADA_ADICAO"_s).value().toInt(), 0);
            // Number and manufacturer are both missing at this point, and the message is about the
            // number. The manufacturer's refusal can only be seen once a number is filled in.
            GravaRecusada(*j);
            EXPECT_EQ(roteiro.texts().last(), u"O campo número adição deve ser informado!"_s);
            a.field(u"NUMERO_ADICAO"_s).setValue(3);
            j->DBEdtCodFabricante->setText(u"14741"_s);
            a.field(u"CODIGO_FORNECEDOR"_s).setValue(14741);
            // The exit turns the typed supplier code into the manufacturer's code: 4083 is stored
            // as 8183, as the count after the save shows. The inactive 14741 leaves it null, and
            // that is what Grava refuses.
            j->DBEdtCodFabricanteExit();
            EXPECT_TRUE(platform::isNull(a.field(u"CODIGO_FABRICANTE"_s).value()));
            GravaRecusada(*j);
            EXPECT_EQ(roteiro.texts().last(), u"Código do Fabricante inválido ou não informado!"_s);
            a.field(u"CODIGO_FORNECEDOR"_s).setValue(4083);
            j->DBEdtCodFabricanteExit();
            EXPECT_EQ(a.field(u"RAZAO_SOCIAL_FABRICANTE"_s).value().toString(), u"Embalagens Norte Ltda"_s);
            a.field(u"DESCONTO"_s).setValue(7.5);
            SalvaRetrato(*j, u"entry_notes/item-importacao-adicao.png"_s);
            j->Grava();
            return int(QDialog::Accepted);
        });
        item->SpeedButton12Click();
        EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_mat.item_entrada_adicao WHERE sequencial_item_entrada = 147411 "
                                 u"AND numero_adicao = 3 AND codigo_fabricante = 8183 AND desconto = 7.50"_s)
                      .toInt(),
                  1);
        // Deleted after its question.
        ASSERT_TRUE(item->Q_Adicao->locate(u"NUMERO_ADICAO"_s, 3));
        // The answer is queued before the click, because the question is asked inside it. The two
        // rows left are the seeded additions.
        roteiro.answer(QMessageBox::Yes);
        item->SpeedButton14Click();
        EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_mat.item_entrada_adicao WHERE sequencial_item_entrada = 147411"_s).toInt(), 2);
    });
    // The item was really saved with 480.00 and TearDown does not touch this column. Without this
    // line the 500.0 expected above would not hold the next time the test runs on the same
    // database.
    banco().execute(u"UPDATE tulva_mat.item_entrada SET base_calculo_importacao = 500.00 WHERE sequencial_item_entrada = 147411"_s);
}

TEST_F(ImportacaoDespesasItemJanela, TheSelectionListsTheSuppliersFreeExpensesOfTheCompanyAndSearchesByABoundValue)
{
    AbreItem(14742, 147421, [&] {
        NaSelecao([&](TF_Nota_Entrada_Detalhe_Item_Despesa_Novo& j) {
            // Used, another company's, without account and another supplier's are not listed.
            EXPECT_EQ(Listadas(j), (QStringList{u"147421"_s, u"147422"_s}));
            // The opening text is compared as it stands. It has ten digits before the comma, the
            // computed total below has eight, so the two do not share one format.
            EXPECT_EQ(j.lblTotal->text(), u"0.000.000.000,00"_s);
            j.btnMarcarTodosImportarClick();
            EXPECT_DOUBLE_EQ(j.TotalSelecionado(), 100.0);
            EXPECT_EQ(j.lblTotal->text(), u"00.000.100,00"_s);
            j.btnInverterTodosImportarClick();
            EXPECT_DOUBLE_EQ(j.TotalSelecionado(), 0.0);
            // The expenses are worth 35.50 (147421) and 64.50 (147422), 100.00 together. With only
            // the first one marked, inverting leaves the second, hence 64.5.
            Seleciona(j, 147421);
            j.btnInverterTodosImportarClick();
            EXPECT_DOUBLE_EQ(j.TotalSelecionado(), 64.5);
            j.btnDesmarcarTodosImportarClick();
            EXPECT_DOUBLE_EQ(j.TotalSelecionado(), 0.0);

            // A search that changes the filter reads the list again, unselected; the same search
            // keeps the selection. The typed value is a bound value: a quote finds nothing.
            Seleciona(j, 147421);
            Busca(j, u"Descrição Veiculo"_s, u"Contendo"_s, u"baú"_s);
            EXPECT_EQ(Listadas(j), QStringList{u"147421"_s});
            EXPECT_DOUBLE_EQ(j.TotalSelecionado(), 0.0);
            Seleciona(j, 147421);
            Busca(j, u"Descrição Veiculo"_s, u"Contendo"_s, u"baú"_s);
            // The repeated search left the list as it was, so the mark on 147421 and its 35.50
            // survive. After the first search the same total was 0.
            EXPECT_DOUBLE_EQ(j.TotalSelecionado(), 35.5);
            Busca(j, u"Descrição Conta"_s, u"Iniciado"_s, u"x' OR '1'='1"_s);
            EXPECT_TRUE(Listadas(j).isEmpty());
            // The value is typed with a decimal comma. Of 35.50 and 64.50 only the second is above
            // 40,00.
            Busca(j, u"Valor Despesa"_s, u">"_s, u"40,00"_s);
            EXPECT_EQ(Listadas(j), QStringList{u"147422"_s});
            const int mensagens = int(roteiro.texts().size());
            // Text in a numeric column is refused before the list is read. The result of the
            // previous search stays, so 147422 is still the only row.
            Busca(j, u"Viagem"_s, u"="_s, u"catorze"_s);
            EXPECT_EQ(roteiro.texts().mid(mensagens), QStringList{u"Valor Inválido!"_s});
            EXPECT_EQ(Listadas(j), QStringList{u"147422"_s}) << "no search";
            // An empty value drops the filter, and both expenses come back.
            Busca(j, u"Viagem"_s, u"="_s, QString());
            EXPECT_EQ(Listadas(j).size(), 2);
            j.btnMarcarTodosImportarClick();
            SalvaRetrato(j, u"entry_notes/despesas-viagem-item.png"_s);
        });
        // The distribution grid's menu item "Despesa" opens the same selection.
        EXPECT_EQ(item->btnDespesa->text(), u"Despesa"_s);
        EXPECT_EQ(item->Despesa1->text(), u"Despesa"_s);
        // Two rows are expected because a newly opened selection starts without the search made in
        // the previous one.
        NaSelecao([&](TF_Nota_Entrada_Detalhe_Item_Despesa_Novo& j) { EXPECT_EQ(Listadas(j).size(), 2); }, true);
    });
}

// The steps build on each other in one open item: nothing selected, a failed save, a good save,
// then a deletion. Each expects the tables as the step before left them, so their order matters.
TEST_F(ImportacaoDespesasItemJanela, GravarMakesOneLinePerSelectedExpenseAndMarksThemInOneUnit)
{
    AbreItem(14742, 147421, [&] {
        // Nothing selected: nothing inserted.
        NaSelecao([&](TF_Nota_Entrada_Detalhe_Item_Despesa_Novo& j) { j.btnGravarClick(); });
        EXPECT_EQ(Linhas(), QString());

        // A failure while marking: no line and every expense free.
        Falha("tulva_fis.cte_viagem_despesa", "UPDATE");
        NaSelecao([&](TF_Nota_Entrada_Detalhe_Item_Despesa_Novo& j) {
            j.btnMarcarTodosImportarClick();
            EXPECT_ANY_THROW(j.btnGravarClick());
        });
        EXPECT_EQ(Linhas(), QString());
        EXPECT_EQ(Usadas(), u"147423"_s);
        // The trigger has to go before the next save, which updates the same table and would fail
        // as well.
        TestDatabase::instance().connectAdmin()->execute(u"DROP TRIGGER IF EXISTS falha_teste ON tulva_fis.cte_viagem_despesa"_s);

        // Two expenses, the second's value changed in the grid: two lines with the values shown,
        // the account's commitment and the vehicle; both marked; the item's value untouched even
        // though the lines exceed it.
        NaSelecao([&](TF_Nota_Entrada_Detalhe_Item_Despesa_Novo& j) {
            Seleciona(j, 147421);
            platform::Query& q = *j.Q_ViagemDespesa;
            ASSERT_TRUE(q.locate(u"ID_CTE_VIAGEM_DESPESA"_s, 147422));
            q.edit();
            // Mark and value are posted in one edit of the row, which is why Seleciona is not used
            // for this expense.
            q.field(u"SELECIONADO"_s).setValue(1);
            q.field(u"DESPESA_VALOR"_s).setValue(90.00);
            q.post();
            j.btnGravarClick();
        });
        // Expense 147421 gives 35.50 with commitment 12731 and vehicle 127311. Expense 147422
        // gives the edited 90.00 with commitment 12732 and no vehicle.
        EXPECT_EQ(Linhas(), u"35.50/12731/127311,90.00/12732/-"_s);
        EXPECT_EQ(Usadas(), u"147421,147422,147423"_s);
        // The value changed in the grid goes to the line only; the expense itself keeps its 64.50.
        EXPECT_EQ(banco().scalar(u"SELECT despesa_valor FROM tulva_fis.cte_viagem_despesa WHERE id_cte_viagem_despesa = 147422"_s).toDouble(),
                  64.5);
        // The two lines add up to 125.50 against an item value of 100.00. The save neither refuses
        // this nor adjusts the item.
        EXPECT_EQ(banco().scalar(u"SELECT valor_total FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 147421"_s).toDouble(), 100.0);
        EXPECT_EQ(item->Q_Objeto_Custo_Empenho->recordCount(), 2) << "the item's lines read again";

        // Used expenses leave the list; a deleted line frees its expense.
        NaSelecao([&](TF_Nota_Entrada_Detalhe_Item_Despesa_Novo& j) { EXPECT_TRUE(Listadas(j).isEmpty()); });
        // Places the grid on the line made from 147422, since the deletion acts on the current
        // row. Only that expense becomes free; 147421 keeps its line.
        ASSERT_TRUE(item->Q_Objeto_Custo_Empenho->locate(u"VALOR"_s, 90.0));
        roteiro.answer(QMessageBox::Yes);
        item->b_exc_obj_custo_empenhoClick();
        EXPECT_EQ(Usadas(), u"147421,147423"_s);
    });
}

TEST_F(ImportacaoDespesasItemJanela, TheRemittanceNoteIsTheSuppliersStorageRemittanceOfTheItemsMaterial)
{
    AbreItem(14742, 147421, [&] {
        const struct {
            const char* numero;
            QVariant sequencial;
            bool mensagem;
        } casos[] = {
            {"5001", 14741, false},     // two match: the first by date
            {"5002", QVariant(), true}, // another supplier's
            {"777", QVariant(), true},  // none
            {"", QVariant(), false},    // empty clears silently
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.numero);
            // A made-up 99 goes in before each case, so that a null afterwards shows the exit
            // cleared the field and not that it was empty all along.
            Item().field(u"SEQUENCIAL_NOTA_SAIDA"_s).setValue(99);
            const int antes = int(roteiro.texts().size());
            Digita(item->DBEditNotaRemessa, QString::fromLatin1(c.numero));
            EXPECT_EQ(Valor("SEQUENCIAL_NOTA_SAIDA").toString(), c.sequencial.toString());
            // Only the messages added by this case are compared, so an unexpected second one would
            // also be noticed.
            EXPECT_EQ(roteiro.texts().mid(antes),
                      c.mensagem ? QStringList{u"Atenção! Nota Remessa não localizada. Por favor verifique."_s} : QStringList{});
        }
        // The supplier's remittances of the material, each number with its date (5002 is another
        // supplier's).
        EXPECT_EQ(Oferecidos([&] { item->btnNotaRemessaClick(); }), (QStringList{u"5001"_s, u"5001"_s}));
    });
}

TEST_F(ImportacaoDespesasItemJanela, TheRubricNamesItsSituationAndAnEmptyOneOnlyClearsTheName)
{
    AbreItem(14742, 147421, [&] {
        // Digita imitates only leaving the control, so its enter handler is called by hand before
        // each typing.
        item->DBEditRubroEnter();
        Digita(item->DBEditRubro, u"000"_s);
        EXPECT_EQ(Valor("DESCRICAO_SITUACAO_ICMS").toString(), u"Tributada integralmente"_s);
        // The amounts are noted after "000" has been applied. Any difference after the code is
        // emptied would then come from the emptying alone.
        const QVariant base = Valor("BASE_CALCULO_ICMS"), imposto = Valor("VALOR_ICMS_NFE"), unitario = Valor("VALOR_UNITARIO");
        item->DBEditRubroEnter();
        Digita(item->DBEditRubro, QString());
        EXPECT_TRUE(platform::isNull(Valor("DESCRICAO_SITUACAO_ICMS")));
        EXPECT_EQ(Valor("BASE_CALCULO_ICMS"), base);
        EXPECT_EQ(Valor("VALOR_ICMS_NFE"), imposto);
        EXPECT_EQ(Valor("VALOR_UNITARIO"), unitario);
        // Its lookup offers the situations by name, the code the result.
        roteiro.onModal([&](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (p) {
                // The lookup's result is the row its query stands on, so locating "000" and
                // accepting amounts to choosing that line.
                EXPECT_TRUE(p->Query->locate(u"Código"_s, u"000"_s));
            }
            return int(QDialog::Accepted);
        });
        item->B_RubroClick();
        EXPECT_EQ(Valor("CODIGO_SITUACAO_TRIBUTARIA").toString(), u"000"_s);
        EXPECT_EQ(Valor("DESCRICAO_SITUACAO_ICMS").toString(), u"Tributada integralmente"_s);
    });
}

} // namespace
} // namespace tulva::test
