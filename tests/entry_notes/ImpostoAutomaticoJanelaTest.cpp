// The item window's automatic entry taxes on real PostgreSQL over the seed
// impostos_automaticos_item: the material's exit applying the three rules, a missing rule with
// its dialog, the notes the rules do not apply to, a block that fails.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/items/ConsultasItem.h"
#include "entry_notes/items/TF_MsgRegraNaoLocalizada.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Processos.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/DBGrid.h"
#include "platform/Query.h"
#include "frame/FrameTestSupport.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "support/Retrato.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QScopeGuard>

namespace tulva::test {
namespace {

using entry_notes::items::TF_MsgRegraNaoLocalizada;
using namespace Qt::StringLiterals;

// Each test hands its checks to AbreItem as a lambda that runs while the item window is open.
// EntraMaterial drives the window as a user would, campo reads what the rules wrote into the
// item's row, and controle and travado read the state of the edits. The scripted roteiro answers
// dialogs and records messages, so a handler must be armed before the step that opens its dialog.
class ImpostoAutomaticoJanela : public JanelaItemEntrada {
protected:
    // This static hides the base's suite setup, so the base version is called by hand, and first,
    // because the seeding below needs biblioteca.
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        // Note 12761 stands for the whole seed in this count; the tests below also rely on other
        // rows of it, such as note 12762.
        SemeiaSeFaltar(biblioteca->banco(), "impostos_automaticos_item",
                       QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12761"));
    }
    // The name must be a column of MainTable, since the pointer found is dereferenced at once.
    platform::Field& campo(const char* nome) { return *item->MainTable->findField(QString::fromLatin1(nome)); }
    // Null when no child widget bears the name, which is why the loops over names assert the
    // pointer before they look at its state.
    QWidget* controle(const char* nome) { return item->findChild<QWidget*>(QString::fromLatin1(nome)); }
    // The control itself switched off (a disabled tab or group around it aside).
    bool travado(const char* nome)
    {
        // A missing control answers false, the same as an unlocked one, so an "is open" check
        // means something only after controle(nome) was found non-null.
        QWidget* w = controle(nome);
        return w && w->testAttribute(Qt::WA_ForceDisabled);
    }
    // The material typed into a new item and the code left.
    void EntraMaterial(int material)
    {
        // The value has to be in the row before the exit handler is called. The handler is invoked
        // directly, so no focus change is needed.
        campo("CODIGO_MATERIAL").setValue(material);
        item->DBEdit1Exit();
    }
};

TEST_F(ImpostoAutomaticoJanela, TheThreeRulesFoundWriteAndLockTheirGivenValues)
{
    AbreItem(12701, 0, [&] {
        // Both counters are read after the window opened, so dialogs and messages of the opening
        // itself do not count against the material's exit.
        const int modais = roteiro.modalRuns();
        const int antes = roteiro.messages().size();
        EntraMaterial(12701);
        EXPECT_EQ(roteiro.modalRuns(), modais) << "no dialog";
        // Other messages are allowed; only one that begins with the error text of a failed block
        // fails the test.
        for (const QString& t : roteiro.texts().mid(antes)) EXPECT_FALSE(t.startsWith(u"Ocorreu um erro"_s)) << t.toStdString();
        EXPECT_TRUE(item->ImpostoEntradaAutomatico());
        EXPECT_FALSE(item->btnRegrasImposto->isHidden());
        // The start day lies five days back and note 12701 was entered three days back, as the
        // dialog test further down reads it, so the note falls within the automatic period.
        EXPECT_EQ(item->DataImpostoEntradaAutomatico(), QDate::currentDate().addDays(-5));
        for (const char* id : {"ID_PARAMETRO_IMP_ENT_ICMS", "ID_PARAMETRO_IMP_ENT_IPI", "ID_PARAMETRO_IMP_ENT_PISCOFINS"})
            EXPECT_EQ(campo(id).value().toInt(), 12761) << id;
        // The QVariant's type chooses the comparison below: codes are given as text, rates and
        // flags as numbers.
        const struct {
            const char* coluna;
            QVariant valor;
        } escritos[] = {
            {"CODIGO_NATUREZA_OPERACAO", 1101}, {"CODIGO_SITUACAO_TRIBUTARIA", u"010"_s}, {"ICMS", 17},
            // The ST rate takes the rule's MVA (40), not its internal ST rate (18).
            {"ALIQUOTA_ICMS_ST", 40}, {"SITUACAO_TRIBUTARIA_IPI", u"03"_s}, {"SITUACAO_TRIBUTARIA_PIS", u"50"_s},
            {"ALIQUOTA_PERCENTUAL_PIS", 1.65}, {"ALIQUOTA_PERCENTUAL_COFINS", 7.6}, {"CREDITA_ICMS", 1}, {"CREDITA_PIS", 1},
            {"CREDITA_COFINS", 1}, {"CREDITA_IPI", 0}, {"CREDITA_ICMS_ST", 0},
        };
        for (const auto& e : escritos) {
            // Codes are compared as text to keep their leading zeros: as numbers "010" and "10"
            // would pass for the same situation.
            if (e.valor.typeId() == QMetaType::QString)
                EXPECT_EQ(campo(e.coluna).asString(), e.valor.toString()) << e.coluna;
            else
                EXPECT_DOUBLE_EQ(campo(e.coluna).value().toDouble(), e.valor.toDouble()) << e.coluna;
        }
        // Given: locked with their lookups; credited: the boxes locked.
        for (const char* nome : {"DBEdit18", "b_cfop", "DBEdit20", "b_STributaria", "DBEdit4", "DbEdtAliquotaAproveitamentoICMSST",
                                 "DBEdit38", "SpeedButton11", "DBEdit51", "b_sit_pis_cofins", "DBEdit53", "DBEdit54", "cbIcms", "cbPis",
                                 "cbCofins"}) {
            // ASSERT returns from this lambda only, not from the test body; the window still
            // closes through AbreItem.
            ASSERT_NE(controle(nome), nullptr) << nome;
            EXPECT_TRUE(travado(nome)) << nome;
        }
        // Empty in the rule: open for typing (the reduction, the IPI rate, the ST reduction, the
        // credit base and type with their lookups; the deferral follows its situation).
        for (const char* nome : {"DBEdit16", "DBEdit5", "DbEdtAliquotaRedAproveitamentoICMSST", "DBEdit49",
                                 "b_base_credito", "DBEdit50", "b_tipo_credito"}) {
            // Needed more here than above: travado is false for a control that does not exist, so
            // a misspelt name would otherwise pass as open.
            ASSERT_NE(controle(nome), nullptr) << nome;
            EXPECT_FALSE(travado(nome)) << nome;
        }
    });
}

TEST_F(ImpostoAutomaticoJanela, AMissingIcmsRuleShowsTheDialogAndClearsAndLocksEveryTaxField)
{
    AbreItem(12701, 0, [&] {
        bool mostrou = false;
        // Armed before EntraMaterial because the dialog runs inside that call, which returns only
        // once this handler has given its result.
        roteiro.onModal([&](QDialog& janela) {
            auto* d = qobject_cast<TF_MsgRegraNaoLocalizada*>(&janela);
            // EXPECT with an if instead of ASSERT: the handler returns an int, and ASSERT can only
            // be used in a function returning void.
            EXPECT_NE(d, nullptr);
            if (d) {
                mostrou = true;
                EXPECT_EQ(d->windowTitle(), u"ATENÇÃO"_s);
                // isHidden asks about the group itself, whatever the visibility of its parents.
                // Only the ICMS rule is missing for this material, so only its group is shown.
                EXPECT_FALSE(d->gbICMS->isHidden());
                EXPECT_TRUE(d->gbIPI->isHidden());
                EXPECT_TRUE(d->gbPISCOFINS->isHidden());
                EXPECT_EQ(d->edtCodigoMaterial->text(), u"12761"_s);
                EXPECT_EQ(d->edtNomeMaterial->text(), u"Carne bovina desossada"_s);
                EXPECT_EQ(d->edtUfOrigem->text(), u"MS"_s);
                EXPECT_EQ(d->edtUfDestino->text(), u"MS"_s);
                EXPECT_EQ(d->edtNcmIcms->text(), u"0201.30.00"_s);
                EXPECT_FALSE(d->gbICMS->isEnabled());
                SalvaRetrato(*d, u"item-entrada-regra-nao-localizada.png"_s);
            }
            return int(QDialog::Accepted);
        });
        EntraMaterial(12761);
        // Without this flag the test would pass with none of the handler's checks made, should the
        // dialog never open.
        EXPECT_TRUE(mostrou);
        // The IPI and PIS/COFINS rules were found and written, then cleared with the rest.
        for (const char* c : {"CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA", "ICMS", "REDUCAO_ICMS", "ALIQUOTA_ICMS_ST",
                              "SITUACAO_TRIBUTARIA_IPI", "IPI", "SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS",
                              "ALIQUOTA_PERCENTUAL_COFINS", "CODIGO_BASE_CREDITO", "CODIGO_TIPO_CREDITO"})
            EXPECT_TRUE(campo(c).isNull()) << c;
        // The list takes in controls that the first test finds open because their rule value is
        // empty, such as DBEdit16, DBEdit5 and DBEdit49. With one rule missing they are locked as
        // well.
        for (const char* nome : {"DBEdit18", "b_cfop", "DBEdit20", "DBEdit4", "DBEdit16", "edtIcmsDiferido", "DBEdit45", "DBEdit37",
                                 "DbEdtAliquotaAproveitamentoICMSST", "DbEdtAliquotaRedAproveitamentoICMSST", "Edt_AliquotaEstadoOrigem",
                                 "DBLCBFormatoICMSST", "DBEdit38", "SpeedButton11", "DBEdit5", "DBEdit49", "b_base_credito", "DBEdit50",
                                 "b_tipo_credito", "DBEdit51", "b_sit_pis_cofins", "DBEdit53", "DBEdit54", "DBEdit55"}) {
            ASSERT_NE(controle(nome), nullptr) << nome;
            EXPECT_TRUE(travado(nome)) << nome;
        }
    });
}

TEST_F(ImpostoAutomaticoJanela, NoRuleBeforeTheStartDayNorOnAReturnCategory)
{
    // Two notes, one for each exclusion in the test's name; the trace tells which one failed.
    for (const int nota : {12762, 12761}) {
        SCOPED_TRACE(nota);
        AbreItem(nota, 0, [&] {
            const int modais = roteiro.modalRuns();
            // The same material that finds its three rules on note 12701, so the note alone makes
            // the difference.
            EntraMaterial(12701);
            EXPECT_EQ(roteiro.modalRuns(), modais) << "no dialog";
            EXPECT_FALSE(item->ImpostoEntradaAutomatico());
            EXPECT_TRUE(item->btnRegrasImposto->isHidden());
            EXPECT_TRUE(campo("ID_PARAMETRO_IMP_ENT_ICMS").isNull());
            EXPECT_TRUE(campo("ID_PARAMETRO_IMP_ENT_PISCOFINS").isNull());
            // 17 is the rate the ICMS rule writes in the first test. Any other content passes, as
            // the field need not be empty when no rule applies.
            EXPECT_NE(campo("ICMS").value().toDouble(), 17.0);
        });
    }
}

TEST_F(ImpostoAutomaticoJanela, AFailingBlockGivesItsMessageAndClearsTheTaxFields)
{
    // The IPI rules' table made unreadable for the lookup: its statement fails.
    auto dono = TestDatabase::instance().connectAdmin();
    // Renaming breaks just the statements that name the column and loses no data. ALTER TABLE
    // needs an exclusive lock on the table, so it is done before the window opens and starts
    // reading.
    dono->execute(u"ALTER TABLE tulva_fis.parametro_imp_ent_ipi RENAME COLUMN aliquota TO aliquota_fora"_s);
    // The guard gives the column its name back however the test ends, since later tests read the
    // same table. It is declared after dono and so runs while that connection is still alive.
    const auto volta = qScopeGuard([&] {
        dono->execute(u"ALTER TABLE tulva_fis.parametro_imp_ent_ipi RENAME COLUMN aliquota_fora TO aliquota"_s);
    });
    AbreItem(12701, 0, [&] {
        const int antes = roteiro.messages().size();
        const int modais = roteiro.modalRuns();
        EntraMaterial(12701);
        const QStringList textos = roteiro.texts().mid(antes);
        // last() must not be called on an empty list, hence ASSERT and not EXPECT.
        ASSERT_FALSE(textos.isEmpty());
        // Only the fixed head of the message is compared, up to the line break; the text that
        // follows it is left open.
        EXPECT_TRUE(textos.last().startsWith(
            QString::fromUtf8("Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: \n")))
            << textos.last().toStdString();
        EXPECT_EQ(roteiro.modalRuns(), modais) << "no dialog after a failure";
        // The ICMS rule written before the failure is cleared with every tax field.
        EXPECT_TRUE(campo("CODIGO_NATUREZA_OPERACAO").isNull());
        // The blocks run in the order ICMS, IPI, PIS/COFINS. On this note and material the first
        // one finds a rate of 17, so an empty field here means it was cleared after the IPI
        // failure.
        EXPECT_TRUE(campo("ICMS").isNull());
        EXPECT_TRUE(travado("DBEdit4"));
        EXPECT_TRUE(campo("ID_PARAMETRO_IMP_ENT_PISCOFINS").isNull()) << "the PIS/COFINS block did not run";
    });
}

TEST_F(ImpostoAutomaticoJanela, TheDialogShowsOnlyTheMissingGroupsWithTheNotesData)
{
    AbreItem(12701, 127011, [&] {
        // Built directly, without the material's exit, so the groups shown depend on the arguments
        // of ChamaTela alone. The item already exists, which gives the dialog a filled row to
        // read.
        TF_MsgRegraNaoLocalizada dialogo(item, *item->MainTable, console->Q_Nota_Entrada());
        bool mostrou = false;
        roteiro.onModal([&](QDialog& janela) {
            EXPECT_EQ(&janela, &dialogo);
            mostrou = true;
            EXPECT_TRUE(dialogo.gbICMS->isHidden());
            EXPECT_FALSE(dialogo.gbIPI->isHidden());
            EXPECT_TRUE(dialogo.gbPISCOFINS->isHidden());
            EXPECT_FALSE(dialogo.gbItem->isHidden());
            // Material, category and note are different records that share the number 12701 in the
            // seed.
            EXPECT_EQ(dialogo.edtCodigoMaterial->text(), u"12701"_s);
            EXPECT_EQ(dialogo.edtCategoria->text(), u"12701"_s);
            EXPECT_EQ(dialogo.edtFornecedorIpi->text(), u"4081"_s);
            EXPECT_EQ(dialogo.edtRazaoIpi->text(), u"Insumos Pantanal Ltda"_s);
            EXPECT_EQ(dialogo.edtDataEntrada->text(), QDate::currentDate().addDays(-3).toString(u"dd/MM/yyyy"_s));
            // Supplier 4081 has no establishment nature: the box stays empty.
            EXPECT_TRUE(dialogo.DBEdit6->text().isEmpty());
            return int(QDialog::Accepted);
        });
        // The flags stand for ICMS, IPI and PIS/COFINS in that order, true for a missing rule:
        // with only the second set, gbIPI is the one tax group left visible.
        dialogo.ChamaTela(false, true, false);
        EXPECT_TRUE(mostrou);
        EXPECT_EQ(dialogo.minimumSize(), dialogo.maximumSize()) << "no resizing";
    });
}

TEST_F(ImpostoAutomaticoJanela, TheItemLookupsOfAssetAndMaterial)
{
    platform::Connection& banco = biblioteca->banco();
    // An asset code is unique only within its company: 12766 gives 127661 in company 81 and 127662
    // in 82. A company without it, or an unknown code, gives 0 and no error.
    const struct {
        double bem, empresa, id;
    } bens[] = {{12766, 81, 127661}, {12766, 82, 127662}, {12766, 83, 0}, {99, 81, 0}};
    for (const auto& b : bens) EXPECT_EQ(entry_notes::items::BuscaIdBem(banco, b.bem, b.empresa), b.id) << b.bem << "/" << b.empresa;
    // Blanks around the code are ignored. An unknown, non-numeric or empty code gives an empty
    // situation; a null and an empty QString compare equal, so either satisfies the check.
    const struct {
        const char* codigo;
        QString situacao;
    } materiais[] = {{"12704", u"B"_s}, {"12701", u"D"_s}, {" 12701 ", u"D"_s}, {"99999", {}}, {"PAP-20", {}}, {"", {}}};
    for (const auto& m : materiais)
        EXPECT_EQ(entry_notes::items::SituacaoMaterial(banco, QString::fromLatin1(m.codigo)), m.situacao) << m.codigo;
}

// The processes window of item 127011: the lookup offers the company's own processes (or its head
// office's), a row is written as it is posted and deleted at once, a process without a value refused.
TEST_F(ImpostoAutomaticoJanela, TheProcessesWindowWritesEachRowAtOnceWithinTheCompanysProcesses)
{
    using entry_notes::items::TF_Nota_Entrada_Detalhe_Item_Processos;
    platform::Connection& banco = biblioteca->banco();
    // Counts in the table itself, so a row that is still only in the window's query is not
    // counted.
    const auto linhas = [&] {
        return banco.scalar(u"SELECT count(*) FROM tulva_mat.item_entrada_processo WHERE sequencial_item_entrada = 127011"_s).toInt();
    };
    // The lookup's IDs, and the one chosen (none: the lookup is left).
    const auto escolhe = [&](QStringList& ids, const QVariant& id) {
        // The handler runs after escolhe has returned, so id is copied: the argument may be a
        // temporary. ids is taken by reference and must outlive the lookup.
        roteiro.onModal([&ids, id](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            // Cleared first, so the list holds the rows of this opening only.
            ids.clear();
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) ids << p->Query->field(u"ID"_s).asString();
            // locate leaves the cursor on the wanted row, which is the one accepted. The walk
            // above ended past the last row, so the position has to be set again.
            if (!id.isValid() || !p->Query->locate(u"ID"_s, id)) return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });
    };
    QStringList ids;
    {
        TF_Nota_Entrada_Detalhe_Item_Processos janela(nullptr, 127011, u"P"_s, 81);
        // This handler runs inside the exec below. The lookup is a second dialog nested in it, so
        // each escolhe is called just before the click that opens one.
        roteiro.onModal([&](QDialog&) {
            platform::Query& q = *janela.qryItemProcesso;
            EXPECT_TRUE(q.isEmpty());
            // Left without a choice: the new row is dropped.
            escolhe(ids, QVariant());
            janela.b_add_obj_custo_empenho->click();
            EXPECT_TRUE(q.isEmpty());
            EXPECT_EQ(ids, QStringList{u"127611"_s}) << "neither the branch's nor the affiliate's processes";
            escolhe(ids, 127611);
            janela.b_add_obj_custo_empenho->click();
            // These columns come with the chosen process; only its ID was handed to the lookup.
            EXPECT_EQ(q.field(u"numero_processo"_s).asString(), u"00012761020264036000"_s);
            EXPECT_EQ(q.field(u"descricao_tipo_processo"_s).asString(), u"Judicial"_s);
            EXPECT_EQ(q.field(u"descricao_indicativo_suspensao"_s).asString(), u"Liminar em Mandado de Segurança"_s);
            // No value: refused with its message, nothing written.
            const int antes = roteiro.messages().size();
            // The refusal both shows the message and throws. The row stays in edit, so setting the
            // value and posting again is enough, without a second lookup.
            EXPECT_ANY_THROW(q.post());
            EXPECT_EQ(roteiro.texts().mid(antes), QStringList{u"O valor retido não foi informado"_s});
            EXPECT_EQ(linhas(), 0);
            q.field(u"valor"_s).setValue(150.25);
            q.post();
            EXPECT_EQ(linhas(), 1) << "written as it is posted";
            EXPECT_DOUBLE_EQ(janela.valorTotalDosProcessos(), 150.25);
            SalvaRetrato(janela, u"item-entrada-processos.png"_s);
            // Counted just before the click, so a confirmation question would show up as one more
            // message.
            const int mensagens = roteiro.messages().size();
            janela.b_exc_obj_custo_empenho->click();
            EXPECT_EQ(roteiro.messages().size(), mensagens) << "no question";
            EXPECT_EQ(linhas(), 0) << "deleted at once";
            EXPECT_DOUBLE_EQ(janela.valorTotalDosProcessos(), 0);
            return int(QDialog::Accepted);
        });
        platform::Dialogs::exec(janela);
    }
    // A branch that is no affiliate takes its head office's processes.
    {
        TF_Nota_Entrada_Detalhe_Item_Processos janela(nullptr, 127011, u"A"_s, 82);
        roteiro.onModal([&](QDialog&) {
            // The lookup is left without a choice, so this part checks the list offered and adds
            // no row. Company 82 sees the same process as company 81 above.
            escolhe(ids, QVariant());
            janela.b_add_obj_custo_empenho->click();
            EXPECT_EQ(ids, QStringList{u"127611"_s});
            return int(QDialog::Accepted);
        });
        platform::Dialogs::exec(janela);
    }
}

} // namespace
} // namespace tulva::test
