// The related-documents tab headless on real PostgreSQL through the detail window, seed
// relacionados_nota_entrada: each kind's rows, the kind locked while rows exist and opened by the
// last delete, a delete in one unit (a failing one keeping the row), the freight footer of a freight
// note's outgoing notes, the kind's rule, the unresolved import row refused for change but deleted,
// the pop-up's "Modifica" changing the current row, a new row of a manual split proposing what is
// still unapportioned (0 once covered) and saved, and the origin note of a complement note (a
// supplier's, one without participant, a customer's return without customer through F3); the links
// an imported CT-e writes listed with their related notes; only "Valor Frete" editable in the list.
// The referenced-documents slot holds frame's own record window over the list.
#include "JanelaItemEntradaSupport.h"

#include "frame/TF_DetailGrid5.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Query.h"
#include "support/ErrosCapturados.h"
#include "support/Retrato.h"
#include "support/TestDatabase.h"

#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

class DocumentosRelacionadosJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "relacionados_nota_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 13911"_s);
    }
    void SetUp() override
    {
        entry_notes::detail::SubJanelas().documentosReferenciados = [this](TF_Nota_Entrada_Detalhe_Novo&) -> QDialog* {
            ++aberturas;
            return new frame::TF_DetailGrid5;
        };
        JanelaItemEntrada::SetUp();
    }
    void TearDown() override
    {
        ApagaFalha();
        for (const char* sql : {
                 "DELETE FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada IN (13911, 13914, 13915)",
                 "INSERT INTO tulva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
                 "nota_entrada_relacionada, nota_saida_relacionada, valor_rateio) VALUES "
                 "(13911, 13911, 'E', 13912, NULL, 100.00), (13912, 13911, 'E', 13913, NULL, 50.00), "
                 "(13913, 13914, 'S', NULL, 13911, 0), (13914, 13914, 'S', NULL, 13912, 0), "
                 "(13915, 13915, 'E', 13912, NULL, 0), (13916, 13915, 'I', 13913, NULL, 0)",
                 "UPDATE tulva_mat.nota_entrada SET tipo_documentos_relacionados = 'NE', rateio_manual = 1 WHERE sequencial_nota_entrada = 13911",
                 "UPDATE tulva_mat.nota_entrada SET nota_complemento = NULL, serie_complemento = NULL "
                 "WHERE sequencial_nota_entrada IN (13916, 13917)",
                 "UPDATE tulva_mat.nota_entrada SET codigo_cliente = NULL WHERE sequencial_nota_entrada = 13917",
                 "UPDATE tulva_ven.parametros SET fechamento_frete_faturamento = NULL WHERE codigo_empresa = 81"})
            banco().execute(QString::fromUtf8(sql));
        JanelaItemEntrada::TearDown();
    }
    static void ApagaFalha()
    {
        auto dono = TestDatabase::instance().connectAdmin();
        dono->execute(u"DROP TRIGGER IF EXISTS falha_teste ON tulva_mat.nota_entrada_documentos"_s);
        dono->execute(u"DROP FUNCTION IF EXISTS tulva_mat.falha_teste()"_s);
    }
    QString Documentos(int nota)
    {
        return banco()
            .scalar(u"SELECT COALESCE(string_agg(id_nota_entrada_documentos::text || ':' || COALESCE(valor_rateio::text, '-'), ' ' "
                    u"ORDER BY id_nota_entrada_documentos), '') FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = :n"_s,
                    {{u"n"_s, nota}})
            .toString();
    }
    QStringList Rotulos()
    {
        platform::Query& d = *detalhe->q_DocumentosRelacionados;
        QStringList r;
        for (d.first(); !d.eof(); d.next())
            r << d.field(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s).asString() + u' ' + d.field(u"TIPO_DOCUMENTO"_s).asString();
        return r;
    }
    QString RodapeFrete()
    {
        const int coluna = detalhe->view_DocRelacionados->columnOfField(u"VALOR_FRETE"_s);
        return coluna < 0 ? u"(oculta)"_s : detalhe->view_DocRelacionados->footerText(coluna);
    }
    // The kind chosen in the box as the user does (its close-up).
    void EscolheTipo(const char* codigo)
    {
        platform::DBLookupComboBox* c = detalhe->dbcomboTipo;
        for (int i = 0; i < c->count(); ++i) {
            c->setCurrentIndex(i);
            if (c->keyValue().toString() == QString::fromLatin1(codigo)) break;
        }
        ASSERT_EQ(c->keyValue().toString(), QString::fromLatin1(codigo));
        emit c->activated(c->currentIndex());
    }
    // The console's list read again, so that the windows see the notes as the test changed them.
    void Relista() { console->btnLocalizaClick(); }
    int aberturas = 0;
};

TEST_F(DocumentosRelacionadosJanela, TheKindStaysLockedWhileRowsExistAndEachDeleteIsOneUnitWithTheListReadAgain)
{
    NoDetalhe(13911, [&] {
        detalhe->PageControl1->setCurrentWidget(detalhe->tsDocumentosRelacionados);
        EXPECT_EQ(Rotulos(), (QStringList{u"13911 Entrada"_s, u"13912 Entrada"_s}));
        EXPECT_FALSE(detalhe->dbcomboTipo->isEnabled());
        EXPECT_FALSE(detalhe->checkRateioManual->isEnabled());
        EXPECT_TRUE(detalhe->b_delDocumentosRelacionados->isEnabled());
        // A failing delete: the error shown, the row kept, the list as stored.
        {
            auto dono = TestDatabase::instance().connectAdmin();
            dono->execute(u"CREATE FUNCTION tulva_mat.falha_teste() RETURNS trigger LANGUAGE plpgsql AS "
                          u"$$ BEGIN RAISE EXCEPTION 'falha planejada'; END $$"_s);
            dono->execute(u"CREATE TRIGGER falha_teste BEFORE DELETE ON tulva_mat.nota_entrada_documentos FOR EACH ROW "
                          u"EXECUTE FUNCTION tulva_mat.falha_teste()"_s);
        }
        ASSERT_TRUE(detalhe->q_DocumentosRelacionados->locate(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s, 13912));
        roteiro.answer(QMessageBox::Yes);
        {
            ErrosCapturados erros;
            detalhe->b_delDocumentosRelacionados->click();
            EXPECT_TRUE(erros.ultimo().contains(u"falha planejada"_s)) << erros.ultimo().toStdString();
        }
        EXPECT_EQ(Documentos(13911), u"13911:100.00 13912:50.00"_s);
        EXPECT_EQ(Rotulos().size(), 2);
        ApagaFalha();
        // Answered No: nothing.
        roteiro.answer(QMessageBox::No);
        detalhe->b_delDocumentosRelacionados->click();
        EXPECT_EQ(roteiro.messages().last().text, u"Confirma exclusão do registro?"_s);
        EXPECT_EQ(Documentos(13911), u"13911:100.00 13912:50.00"_s);
        // Yes: that row only; the other keeps the kind locked.
        ASSERT_TRUE(detalhe->q_DocumentosRelacionados->locate(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s, 13912));
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_delDocumentosRelacionados->click();
        EXPECT_EQ(Documentos(13911), u"13911:100.00"_s);
        EXPECT_EQ(Rotulos(), QStringList{u"13911 Entrada"_s});
        EXPECT_FALSE(detalhe->dbcomboTipo->isEnabled());
        // The last one: the kind opens again, with its rule ("NE" offers the manual split).
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_delDocumentosRelacionados->click();
        EXPECT_EQ(Documentos(13911), QString());
        EXPECT_TRUE(Rotulos().isEmpty());
        EXPECT_TRUE(detalhe->dbcomboTipo->isEnabled());
        EXPECT_FALSE(detalhe->checkRateioManual->isHidden());
        EXPECT_TRUE(detalhe->checkRateioManual->isEnabled());
        // Another kind hides the split and clears it on the note; "NE" shows it again.
        EscolheTipo("NP");
        EXPECT_TRUE(detalhe->checkRateioManual->isHidden());
        EXPECT_EQ(detalhe->MainTable->field(u"RATEIO_MANUAL"_s).asInteger(), 0);
        EXPECT_EQ(detalhe->MainTable->field(u"TIPO_DOCUMENTOS_RELACIONADOS"_s).asString(), u"NP"_s);
        EscolheTipo("NE");
        EXPECT_FALSE(detalhe->checkRateioManual->isHidden());
        EXPECT_TRUE(detalhe->checkRateioManual->isEnabled());
    });
}

TEST_F(DocumentosRelacionadosJanela, TheFreightColumnShowsForAFreightNotesOutgoingNotesAndItsFooterFollowsTheRows)
{
    // Without freight closing on invoicing the column stays hidden.
    NoDetalhe(13914, [&] {
        detalhe->PageControl1->setCurrentWidget(detalhe->tsDocumentosRelacionados);
        EXPECT_EQ(Rotulos(), (QStringList{u"13913 Saída"_s, u"13914 Saída"_s}));
        EXPECT_EQ(RodapeFrete(), u"(oculta)"_s);
    });
    banco().execute(u"UPDATE tulva_ven.parametros SET fechamento_frete_faturamento = 1 WHERE codigo_empresa = 81"_s);
    NoDetalhe(13914, [&] {
        detalhe->Q_Parametros->close();
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetItens);
        detalhe->PageControl1->setCurrentWidget(detalhe->tsDocumentosRelacionados);
        EXPECT_EQ(RodapeFrete(), u"100,00"_s);
        // The outgoing notes as the seed holds them: species, client, the emission as entry date.
        platform::Query& d = *detalhe->q_DocumentosRelacionados;
        ASSERT_TRUE(d.locate(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s, 13913));
        EXPECT_EQ(d.field(u"ESPECIE"_s).asString(), u"NFE"_s);
        EXPECT_EQ(d.field(u"CLIENTE_FORNECEDOR"_s).asString(), u"Mercado Bom Preço Ltda"_s);
        EXPECT_EQ(d.field(u"DATA_ENTRADA"_s).asDate(), QDate(2026, 11, 30));
        EXPECT_DOUBLE_EQ(d.field(u"VALOR_FRETE"_s).asFloat(), 40.0);
        // The tab with a freight note's outgoing notes and their freight, at a readable size.
        if (!qEnvironmentVariableIsEmpty("TULVA_SCREENSHOT_DIR")) {
            detalhe->setWindowState(Qt::WindowNoState);
            detalhe->resize(1280, 800);
            SalvaRetrato(*detalhe, u"documentos-relacionados-nota-entrada.png"_s);
        }
        ASSERT_TRUE(detalhe->q_DocumentosRelacionados->locate(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s, 13914));
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_delDocumentosRelacionados->click();
        EXPECT_EQ(RodapeFrete(), u"40,00"_s);
    });
    // A related entry note's freight once however many rows relate it: a second row of 13912 on
    // 13915 leaves the sum of the two notes' order freight (20,00 + 5,00) as it was.
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET tipo_documentos_relacionados = 'NS' WHERE sequencial_nota_entrada = 13915"_s);
    banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET frete = 1 WHERE numero = 13911"_s);
    for (bool duplicada : {false, true}) {
        if (duplicada)
            banco().execute(u"INSERT INTO tulva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
                            u"nota_entrada_relacionada, valor_rateio) VALUES (13917, 13915, 'E', 13913, 0)"_s);
        Relista();
        NoDetalhe(13915, [&] {
            detalhe->Q_Parametros->close();
            detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetItens);
            detalhe->PageControl1->setCurrentWidget(detalhe->tsDocumentosRelacionados);
            EXPECT_EQ(Rotulos().size(), duplicada ? 3 : 2);
            EXPECT_EQ(RodapeFrete(), u"25,00"_s) << duplicada;
        });
    }
    banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET frete = 0 WHERE numero = 13911"_s);
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET tipo_documentos_relacionados = 'NE' WHERE sequencial_nota_entrada = 13915"_s);
}

TEST_F(DocumentosRelacionadosJanela, AnUnresolvedImportRowIsDeletedButNotChangedAndThePopupsModifyChangesTheCurrentRow)
{
    NoDetalhe(13915, [&] {
        detalhe->PageControl1->setCurrentWidget(detalhe->tsDocumentosRelacionados);
        EXPECT_EQ(Rotulos(), (QStringList{u"13915 Entrada"_s, u"13916 Inconsistência"_s}));
        ASSERT_TRUE(detalhe->B_modificaRef->isEnabled());
        ASSERT_TRUE(detalhe->q_DocumentosRelacionados->locate(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s, 13916));
        detalhe->B_modificaRef->click();
        EXPECT_EQ(aberturas, 0);
        EXPECT_EQ(roteiro.messages().last().text,
                  u"Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema após a "
                  u"importação!Por favor, exclua e lance-o novamente!"_s);
        // The pop-up's "Modifica" opens the current row to change, as the button does.
        ASSERT_TRUE(detalhe->q_DocumentosRelacionados->locate(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s, 13915));
        QAction* modifica = detalhe->PopupMenu13->findChild<QAction*>(u"MenuItemDocModifica"_s);
        ASSERT_NE(modifica, nullptr);
        platform::DatasetState estado = platform::DatasetState::Inactive;
        QVariant chave;
        roteiro.onModal([&](QDialog& d) {
            auto& janela = static_cast<frame::TF_DetailGrid5&>(d);
            estado = detalhe->q_DocumentosRelacionados->state();
            chave = detalhe->q_DocumentosRelacionados->field(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s).value();
            detalhe->q_DocumentosRelacionados->field(u"VALOR_RATEIO"_s).setValue(12.34);
            janela.B_Grava->click();
            return int(QDialog::Accepted);
        });
        modifica->trigger();
        EXPECT_EQ(aberturas, 1);
        EXPECT_EQ(estado, platform::DatasetState::Edit);
        EXPECT_EQ(chave.toInt(), 13915);
        EXPECT_EQ(Documentos(13915), u"13915:12.34 13916:0.00"_s);
        // The unresolved row goes by its delete.
        ASSERT_TRUE(detalhe->q_DocumentosRelacionados->locate(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s, 13916));
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_delDocumentosRelacionados->click();
        EXPECT_EQ(Documentos(13915), u"13915:12.34"_s);
        EXPECT_EQ(Rotulos(), QStringList{u"13915 Entrada"_s});
    });
}

// The links a CT-e import writes (its statement's columns: the related entry note, the key, the
// model and, for a document not found, its number, series and day) show on the tab as the typed
// ones do: the related entry note with its supplier, the unknown key as "nfe não encontrada" and a
// producer note the import did not find as "NFP não encontrada".
TEST_F(DocumentosRelacionadosJanela, TheLinksOfAnImportedCteShowTheirRelatedNotes)
{
    banco().execute(
        u"INSERT INTO tulva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, "
        u"nota_entrada_relacionada, nota_saida_relacionada, chave_acesso, id_nota_fiscal_produtor, tipo, modelo, numero_documento, "
        u"serie, data_emissao) VALUES "
        u"(13931, 13915, 13913, NULL, '50261222810001000134550010000139131000139131', NULL, 'E', 'NFE', NULL, NULL, NULL), "
        u"(13932, 13915, NULL, NULL, '35261299888777000100550010000000011000000011', NULL, 'I', 'NFE', NULL, NULL, NULL), "
        u"(13933, 13915, NULL, NULL, NULL, NULL, 'I', 'NFP', 812, '2', timestamp '2026-12-02')"_s);
    NoDetalhe(13915, [&] {
        platform::Query& d = *detalhe->q_DocumentosRelacionados;
        EXPECT_EQ(Rotulos(), (QStringList{u"13915 Entrada"_s, u"13916 Inconsistência"_s, u"13931 Entrada"_s,
                                          u"13932 Inconsistência"_s, u"13933 Inconsistência"_s}));
        ASSERT_TRUE(d.locate(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s, 13931));
        EXPECT_EQ(d.field(u"NUMERO_DOCUMENTO"_s).asString(),
                  banco().scalar(u"SELECT nota_entrada::text FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 13913"_s).toString());
        EXPECT_EQ(d.field(u"CLIENTE_FORNECEDOR"_s).asString(), u"Insumos Pantanal Ltda"_s);
        EXPECT_FALSE(d.field(u"CODIGO_FORNECEDOR"_s).asString().isEmpty());
        ASSERT_TRUE(d.locate(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s, 13932));
        EXPECT_EQ(d.field(u"DESCRICAO_FORNECEDOR"_s).asString(), u"nfe não encontrada"_s);
        ASSERT_TRUE(d.locate(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s, 13933));
        EXPECT_EQ(d.field(u"DESCRICAO_FORNECEDOR"_s).asString(), u"NFP não encontrada"_s);
        EXPECT_EQ(d.field(u"NUMERO_DOCUMENTO"_s).asInteger(), 812);
    });
}

// In the list only "Valor Frete" takes a typed value; every other column shows its document's.
TEST_F(DocumentosRelacionadosJanela, OnlyTheFreightColumnIsEditableInTheList)
{
    banco().execute(u"UPDATE tulva_ven.parametros SET fechamento_frete_faturamento = 1 WHERE codigo_empresa = 81"_s);
    NoDetalhe(13914, [&] {
        detalhe->Q_Parametros->close();
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetItens);
        detalhe->PageControl1->setCurrentWidget(detalhe->tsDocumentosRelacionados);
        platform::DBGrid* g = detalhe->view_DocRelacionados;
        ASSERT_GE(g->columnOfField(u"VALOR_FRETE"_s), 0);
        detalhe->q_DocumentosRelacionados->first();
        detalhe->q_DocumentosRelacionados->edit();
        QStringList editaveis;
        for (const platform::GridColumn& c : g->columns()) {
            const int coluna = g->columnOfField(c.fieldName);
            if (coluna < 0) continue;
            const QModelIndex i = g->model()->index(0, coluna);
            if (g->model()->flags(i) & Qt::ItemIsEditable) editaveis << c.fieldName;
        }
        detalhe->q_DocumentosRelacionados->cancel();
        EXPECT_EQ(editaveis, QStringList{u"VALOR_FRETE"_s});
    });
}

TEST_F(DocumentosRelacionadosJanela, ANewRowOfAManualSplitProposesWhatIsStillUnapportioned)
{
    // Note 13911 of 300,00 holds 100,00 and 50,00: a new row proposes 150,00; once the rows cover
    // the total, 0.
    const struct {
        const char* caso;
        const char* antes;
        double proposto;
    } casos[] = {{"150 left", nullptr, 150.0},
                 {"covered", "UPDATE tulva_mat.nota_entrada_documentos SET valor_rateio = 250 WHERE id_nota_entrada_documentos = 13911", 0.0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.antes) banco().execute(QString::fromUtf8(c.antes));
        NoDetalhe(13911, [&] {
            detalhe->PageControl1->setCurrentWidget(detalhe->tsDocumentosRelacionados);
            ASSERT_TRUE(detalhe->b_addDocumentosRelacionados->isEnabled());
            QVariant proposto, nota, chave;
            platform::DatasetState estado = platform::DatasetState::Inactive;
            roteiro.onModal([&](QDialog& d) {
                platform::Query& q = *detalhe->q_DocumentosRelacionados;
                estado = q.state();
                proposto = q.field(u"VALOR_RATEIO"_s).value();
                nota = q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value();
                chave = q.field(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s).value();
                // The row typed: an outgoing note related by hand.
                q.field(u"TIPO"_s).setValue(u"S"_s);
                q.field(u"NOTA_SAIDA_RELACIONADA"_s).setValue(13911);
                q.field(u"NOTA_ENTRADA_RELACIONADA"_s).setValue(0);
                static_cast<frame::TF_DetailGrid5&>(d).B_Grava->click();
                return int(QDialog::Accepted);
            });
            detalhe->b_addDocumentosRelacionados->click();
            EXPECT_EQ(estado, platform::DatasetState::Insert);
            EXPECT_DOUBLE_EQ(proposto.toDouble(), c.proposto);
            EXPECT_EQ(nota.toInt(), 13911);
            EXPECT_FALSE(platform::isNull(chave));
            // Saved and read again.
            EXPECT_EQ(Rotulos().size(), 3);
            EXPECT_EQ(banco().scalar(u"SELECT valor_rateio FROM tulva_mat.nota_entrada_documentos WHERE id_nota_entrada_documentos = :k"_s,
                                     {{u"k"_s, chave}})
                          .toDouble(),
                      c.proposto);
            EXPECT_FALSE(detalhe->dbcomboTipo->isEnabled());
        });
        banco().execute(u"DELETE FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 13911 AND tipo = 'S'"_s);
    }
    banco().execute(u"UPDATE tulva_mat.nota_entrada_documentos SET valor_rateio = 100 WHERE id_nota_entrada_documentos = 13911"_s);
    // A producer note's row takes the species, the note's date, kind "P" and model 4, and the note's
    // producer and property only when the note has both; saved, the typed producer note keeps them.
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET tipo_documentos_relacionados = 'NP' WHERE sequencial_nota_entrada = 13911"_s);
    Relista();
    const struct {
        int nota;
        QStringList valores;
        const char* gravado;
    } produtores[] = {
        {13911, {u"NFP"_s, u"P"_s, u"4"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"1"_s}, nullptr},
        {13918, {u"NFP"_s, u"P"_s, u"4"_s, u"4089"_s, u"Antônio Prado Leme"_s, u"82501"_s, u"Fazenda Santa Luzia"_s, u"1"_s},
         "P|NFP|4|82501|4089|771"},
    };
    for (const auto& c : produtores) {
        SCOPED_TRACE(c.nota);
        NoDetalhe(c.nota, [&] {
            QStringList valores;
            roteiro.onModal([&](QDialog& janela) {
                platform::Query& q = *detalhe->q_DocumentosRelacionados;
                for (const char* f : {"ESPECIE", "TIPO", "NP_MODELO_DOCUMENTO_FISCAL", "CODIGO_ENTIDADE", "CLIENTE_FORNECEDOR",
                                      "NP_ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"})
                    valores << (q.field(QString::fromLatin1(f)).isNull() ? u"-"_s : q.field(QString::fromLatin1(f)).asString());
                valores << QString::number(q.field(u"DATA_EMISSAO"_s).asDate() == detalhe->MainTable->field(u"DATA_EMISSAO"_s).asDate());
                if (!c.gravado) return int(QDialog::Rejected);
                q.field(u"NUMERO_DOCUMENTO"_s).setValue(771);
                q.field(u"NP_ID_ENTIDADE"_s).setValue(q.field(u"CODIGO_ENTIDADE"_s).value());
                static_cast<frame::TF_DetailGrid5&>(janela).B_Grava->click();
                return int(QDialog::Accepted);
            });
            detalhe->b_addDocumentosRelacionados->click();
            EXPECT_EQ(valores, c.valores);
        });
        if (c.gravado) {
            EXPECT_EQ(banco().scalar(u"SELECT concat_ws('|', tipo, especie, np_modelo_documento_fiscal, np_id_propriedade_rural, "
                                     u"np_id_entidade, numero_documento) FROM tulva_mat.nota_entrada_documentos "
                                     u"WHERE sequencial_nota_entrada = :n"_s,
                                     {{u"n"_s, c.nota}})
                          .toString(),
                      QString::fromLatin1(c.gravado));
            banco().execute(u"DELETE FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = :n"_s, {{u"n"_s, c.nota}});
        }
    }
    EXPECT_EQ(Documentos(13911), u"13911:100.00 13912:50.00"_s);
}

TEST_F(DocumentosRelacionadosJanela, TheOriginNoteOfAComplementNoteIsChosenAmongTheSuppliersNotesOfTheCompany)
{
    NoDetalhe(13916, [&] {
        ASSERT_NE(detalhe->b_NF_Origem, nullptr);
        ASSERT_TRUE(detalhe->b_NF_Origem->isVisibleTo(detalhe));
        QStringList listadas;
        QStringList fornecedores;
        roteiro.onModal([&](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) {
                listadas << p->Query->field(u"Chave NF"_s).asString();
                fornecedores << p->Query->field(u"Fornecedor"_s).asString();
            }
            if (!p->Query->locate(u"Chave NF"_s, 13912)) return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });
        detalhe->b_NF_Origem->click();
        EXPECT_TRUE(listadas.contains(u"13912"_s));
        EXPECT_FALSE(listadas.contains(u"13914"_s)) << "the carrier's note is another supplier's";
        EXPECT_FALSE(listadas.contains(u"8014"_s)) << "another company's";
        fornecedores.removeDuplicates();
        EXPECT_EQ(fornecedores, QStringList{u"4081"_s});
        platform::Query& n = *detalhe->MainTable;
        EXPECT_EQ(n.field(u"NOTA_COMPLEMENTO"_s).asInteger(), 13912);
        EXPECT_EQ(n.field(u"SERIE_COMPLEMENTO"_s).asString(), u"1"_s);
        EXPECT_EQ(n.field(u"CODIGO_FORNECEDOR"_s).asInteger(), 4081);
        EXPECT_EQ(detalhe->dbNFOrigem->text(), u"13912"_s);
    });
    // Without a supplier the lookup lists every entry note of the company, another company's none.
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET codigo_fornecedor = NULL WHERE sequencial_nota_entrada = 13916"_s);
    Relista();
    NoDetalhe(13916, [&] {
        QStringList listadas;
        roteiro.onModal([&](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            if (!p) return int(QDialog::Rejected);
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) listadas << p->Query->field(u"Chave NF"_s).asString();
            return int(QDialog::Rejected);
        });
        detalhe->b_NF_Origem->click();
        EXPECT_TRUE(listadas.contains(u"13914"_s));
        EXPECT_TRUE(listadas.contains(u"8018"_s)) << "a client's note";
        EXPECT_FALSE(listadas.contains(u"8014"_s));
        EXPECT_TRUE(platform::isNull(detalhe->MainTable->field(u"NOTA_COMPLEMENTO"_s).value()));
    });
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET codigo_fornecedor = 4081 WHERE sequencial_nota_entrada = 13916"_s);
    Relista();
    // A customer's return without its customer lists every entry note of the company by customer,
    // else supplier; F3 in the origin box opens the lookup, and the chosen note gives its customer.
    // Opened as the console's edit command opens it, so that the participant is the customer.
    platform::Query& lista = console->Q_Nota_Entrada();
    ASSERT_TRUE(lista.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 13917));
    QStringList listadas;
    QStringList colunas;
    QString campo;
    QVariant complemento, cliente;
    roteiro.onModal([&](QDialog&) {
        campo = detalhe->DBEdit1->dataField();
        roteiro.onModal([&](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            if (!p) return int(QDialog::Rejected);
            colunas = p->Query->fieldNames();
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) listadas << p->Query->field(u"Chave NF"_s).asString();
            if (!p->Query->locate(u"Chave NF"_s, 8018)) return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });
        detalhe->dbNFOrigem->setFocus();
        QTest::keyClick(detalhe->dbNFOrigem, Qt::Key_F3);
        complemento = detalhe->MainTable->field(u"NOTA_COMPLEMENTO"_s).value();
        cliente = detalhe->MainTable->field(u"CODIGO_CLIENTE"_s).value();
        detalhe->Cancela();
        detalhe->B_Sair->click();
        return int(QDialog::Rejected);
    });
    console->B_AlteraClick();
    EXPECT_EQ(campo, u"CODIGO_CLIENTE"_s);
    EXPECT_EQ(colunas, (QStringList{u"N° NF"_s, u"Série"_s, u"Cliente"_s, u"Razão Social"_s, u"Chave NF"_s}));
    for (const char* nota : {"13912", "13914", "8018"}) EXPECT_TRUE(listadas.contains(QString::fromLatin1(nota))) << nota;
    EXPECT_FALSE(listadas.contains(u"8014"_s));
    EXPECT_EQ(complemento.toInt(), 1018);
    EXPECT_EQ(cliente.toInt(), 981);
}

} // namespace
} // namespace tulva::test
