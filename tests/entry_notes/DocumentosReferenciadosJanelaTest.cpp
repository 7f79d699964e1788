// The referenced-documents window headless on real PostgreSQL, created over the detail window
// opened on a note of the seed referenciados_nota_entrada: an entry note, an outgoing note, a whole
// romaneio (its master and its load transfer), a CT-e; a duplicate refused on insert and on edit;
// a typed number matching several notes refused; the romaneio's rows undone with a failing save and
// no row of the typed romaneio left; the lookups listing no document of a company the user may not see;
// a typed producer NF-e checked with what the database says of its raiser and property; a producer
// note with and without reception on the reception page; a reception row stored with its producer
// note and reception, an outgoing note with its romaneio.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/subforms/TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "support/Retrato.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

using entry_notes::subforms::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
using Janela = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

class DocumentosReferenciadosJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "referenciados_nota_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 15501"_s);
    }
    void TearDown() override
    {
        ApagaFalha();
        banco().execute(u"DELETE FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada BETWEEN 15501 AND 15505"_s);
        JanelaItemEntrada::TearDown();
    }
    // The window over the note's related documents, made as the detail's commands make it: a new
    // row (or the row of the given key in edit), the step run while it shows.
    void NaJanela(int nota, const std::function<void(Janela&)>& passo, QVariant chave = {})
    {
        NoDetalhe(nota, [&] {
            platform::Query& docs = *detalhe->q_DocumentosRelacionados;
            docs.close();
            docs.bind(u"sequencial_nota_entrada"_s, nota).open();
            Janela janela(*detalhe);
            bool mostrou = false;
            roteiro.onModal([&](QDialog& d) {
                EXPECT_EQ(&d, &janela);
                mostrou = true;
                passo(janela);
                return int(QDialog::Rejected);
            });
            if (platform::isNull(chave)) {
                janela.NovoRegistro(docs);
            } else {
                EXPECT_TRUE(docs.locate(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s, chave));
                janela.AlteraRegistro(docs);
            }
            if (docs.updatesPending()) docs.cancelUpdates();
            EXPECT_TRUE(mostrou);
        });
    }
    // The rows stored for the note: "kind:entry:outgoing:romaneio:cte", by key.
    QString Linhas(int nota)
    {
        platform::Result r = banco().exec(
            u"SELECT tipo || ':' || COALESCE(nota_entrada_relacionada::text, '') || ':' || COALESCE(nota_saida_relacionada::text, '') "
            u"|| ':' || COALESCE(sequencial_romaneio::text, '') || ':' || COALESCE(id_cte::text, '') AS l "
            u"FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = :n ORDER BY nota_saida_relacionada, "
            u"id_nota_entrada_documentos"_s,
            {{u"n"_s, nota}});
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l.join(u' ');
    }
    // The values of a column of what the next lookup lists; the lookup left without a choice.
    void Lista(QStringList& valores, const QString& coluna)
    {
        roteiro.onModal([&valores, coluna](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) valores << p->Query->field(coluna).asString();
            return int(QDialog::Rejected);
        });
    }
    static void Digita(platform::DBEdit* caixa, const QString& texto)
    {
        caixa->setText(texto);
        if (caixa->field()) {
            caixa->field()->dataset().edit();
            caixa->field()->setValue(texto);
        }
        if (caixa->onExit) caixa->onExit(*caixa);
    }
    static void Falha(const char* condicao)
    {
        auto dono = TestDatabase::instance().connectAdmin();
        dono->execute(u"CREATE FUNCTION tulva_mat.falha_teste() RETURNS trigger LANGUAGE plpgsql AS "
                      u"$$ BEGIN RAISE EXCEPTION 'falha planejada'; END $$"_s);
        dono->execute(u"CREATE TRIGGER falha_teste BEFORE INSERT ON tulva_mat.nota_entrada_documentos FOR EACH ROW WHEN ("_s
                      + QString::fromUtf8(condicao) + u") EXECUTE FUNCTION tulva_mat.falha_teste()"_s);
    }
    static void ApagaFalha()
    {
        auto dono = TestDatabase::instance().connectAdmin();
        dono->execute(u"DROP TRIGGER IF EXISTS falha_teste ON tulva_mat.nota_entrada_documentos"_s);
        dono->execute(u"DROP FUNCTION IF EXISTS tulva_mat.falha_teste()"_s);
    }
};

TEST_F(DocumentosReferenciadosJanela, AnEntryNoteIsRelatedOnceWithItsApportionment)
{
    NaJanela(15501, [&](Janela& j) {
        EXPECT_TRUE(AbaVisivel(j.pc_Notas, j.ts_nota_entrada));
        EXPECT_FALSE(AbaVisivel(j.pc_Notas, j.ts_nota_saida));
        EXPECT_TRUE(j.DBEditValorRateio->isVisibleTo(&j)); // the note's apportionment is manual
        Digita(j.edt_numero_nota_ne, u"15511"_s);
        EXPECT_EQ(j.nota_entrada_relacionada.toInt(), 15511);
        EXPECT_EQ(j.edt_serie_ne->text(), u"1"_s);
        Digita(j.DBEditValorRateio, u"400"_s);
        j.B_Grava->click();
    });
    EXPECT_EQ(Linhas(15501), u"E:15511:::"_s);
    // The same note again: refused, nothing stored.
    NaJanela(15501, [&](Janela& j) {
        Digita(j.edt_numero_nota_ne, u"15511"_s);
        EXPECT_FALSE(j.nota_entrada_relacionada.isValid() && !j.nota_entrada_relacionada.isNull());
        j.nota_entrada_relacionada = 15511;
        Digita(j.DBEditValorRateio, u"100"_s);
        roteiro.answer(QMessageBox::Ok);
        j.B_Grava->click();
        EXPECT_TRUE(roteiro.texts().contains(u"Documento já relacionado!"_s)) << roteiro.texts().join(u" | ").toStdString();
    });
    EXPECT_EQ(Linhas(15501), u"E:15511:::"_s);
}

TEST_F(DocumentosReferenciadosJanela, AnEditedRowMayNotDuplicateAnotherRelation)
{
    banco().execute(u"INSERT INTO tulva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
                    u"nota_entrada_relacionada, valor_rateio) VALUES (155011, 15501, 'E', 15511, 100), (155012, 15501, 'E', 15521, 100)"_s);
    NaJanela(
        15501,
        [&](Janela& j) {
            // The row of 15521 made to name 15511, which another row relates.
            j.nota_entrada_relacionada = 15511;
            j.B_Grava->click();
            EXPECT_TRUE(roteiro.texts().contains(u"Documento já relacionado!"_s)) << roteiro.texts().join(u" | ").toStdString();
        },
        155012);
    EXPECT_EQ(Linhas(15501), u"E:15511::: E:15521:::"_s);
}

TEST_F(DocumentosReferenciadosJanela, ATypedNumberOfSeveralNotesIsRefused)
{
    NaJanela(15501, [&](Janela& j) {
        Digita(j.edt_numero_nota_ne, u"15520"_s);
        EXPECT_TRUE(platform::isNull(j.nota_entrada_relacionada));
        EXPECT_TRUE(roteiro.texts().contains(entry_notes::subforms::TextoVariasNotasRelacionadas(false)))
            << roteiro.texts().join(u" | ").toStdString();
        Digita(j.DBEditValorRateio, u"100"_s);
        j.B_Grava->click();
    });
    EXPECT_EQ(Linhas(15501), QString());
}

TEST_F(DocumentosReferenciadosJanela, AnOutgoingNoteAndAWholeRomaneioUnderItsMaster)
{
    // The whole master romaneio 15501: its free note, the load transfer's under the master, the
    // other romaneio's under its own; the cancelled note left out, the typed romaneio leaves no row.
    NaJanela(15502, [&](Janela& j) {
        EXPECT_TRUE(AbaVisivel(j.pc_Notas, j.ts_nota_saida));
        Digita(j.edt_romaneio_ns, u"15501"_s);
        j.B_Grava->click();
    });
    EXPECT_EQ(Linhas(15502), u"S::15601:15501: S::15603:15501: S::15604:15503:"_s);
    // Nothing left of it: the same romaneio again has no available note.
    NaJanela(15502, [&](Janela& j) {
        Digita(j.edt_romaneio_ns, u"15501"_s);
        j.B_Grava->click();
        EXPECT_TRUE(roteiro.texts().contains(u"Não existem notas disponíveis para o romaneio informado!"_s));
    });
    EXPECT_EQ(Linhas(15502).count(u' '), 2);
    // One outgoing note of romaneio 15504 typed with its romaneio: that note alone (its denied one
    // never offered).
    NaJanela(15502, [&](Janela& j) {
        Digita(j.edt_romaneio_ns, u"15504"_s);
        Digita(j.edt_numero_nota_ns, u"15605"_s);
        EXPECT_EQ(j.nota_saida_relacionada.toInt(), 15605);
        j.B_Grava->click();
    });
    EXPECT_EQ(banco().scalar(u"SELECT string_agg(tipo || ':' || nota_saida_relacionada, ' ') FROM tulva_mat.nota_entrada_documentos "
                             u"WHERE sequencial_nota_entrada = 15502 AND nota_saida_relacionada >= 15605"_s)
                  .toString(),
              u"S:15605"_s);
    // A denied note typed by its number is not found.
    NaJanela(15502, [&](Janela& j) {
        Digita(j.edt_romaneio_ns, u"15504"_s);
        Digita(j.edt_numero_nota_ns, u"15606"_s);
        EXPECT_TRUE(platform::isNull(j.nota_saida_relacionada));
    });
}

TEST_F(DocumentosReferenciadosJanela, ARomaneiosRowsAreUndoneWhenTheSaveFails)
{
    Falha("NEW.nota_saida_relacionada = 15604");
    NaJanela(15502, [&](Janela& j) {
        Digita(j.edt_romaneio_ns, u"15501"_s);
        j.B_Grava->click();
        EXPECT_TRUE(j.isVisible());
    });
    EXPECT_EQ(Linhas(15502), QString());
}

TEST_F(DocumentosReferenciadosJanela, ARomaneioOfAnotherCarrierIsRefused)
{
    NaJanela(15502, [&](Janela& j) {
        EXPECT_THROW(Digita(j.edt_romaneio_ns, u"15599"_s), platform::Abort);
        EXPECT_TRUE(roteiro.texts().contains(entry_notes::subforms::TextoRomaneioInvalido()));
        EXPECT_TRUE(j.edt_romaneio_ns->text().isEmpty() || !j.edt_romaneio_ns->field());
    });
}

TEST_F(DocumentosReferenciadosJanela, ACteOfTheNotesParty)
{
    NaJanela(15505, [&](Janela& j) {
        EXPECT_TRUE(AbaVisivel(j.pc_Notas, j.TabCTe));
        Digita(j.edtNumeroCTe, u"15501"_s);
        EXPECT_EQ(j.edtSerieCTe->text(), u"1"_s);
        j.B_Grava->click();
    });
    EXPECT_EQ(Linhas(15505), u"C::::15501"_s);
}

TEST_F(DocumentosReferenciadosJanela, TheLookupsListNoDocumentOfACompanyTheUserMayNotSee)
{
    QStringList notas, romaneios, saidas, produtor, ctes;
    NaJanela(15501, [&](Janela& j) {
        Lista(notas, u"Sequencial"_s);
        j.b_numero_nota_ne->click();
    });
    EXPECT_TRUE(notas.contains(u"15511"_s));
    EXPECT_FALSE(notas.contains(u"15591"_s));
    EXPECT_FALSE(notas.contains(u"15513"_s)); // cancelled
    EXPECT_FALSE(notas.contains(u"15501"_s)); // the note itself
    NaJanela(15502, [&](Janela& j) {
        Lista(romaneios, u"Romaneio"_s);
        j.b_romaneio_ns->click();
        Lista(saidas, u"Sequencial"_s);
        j.b_numero_nota_ns->click();
    });
    romaneios.sort();
    EXPECT_EQ(romaneios.join(u' '), u"15501 15502 15503 15504"_s);
    saidas.sort();
    EXPECT_EQ(saidas.join(u' '), u"15601 15603 15604 15605"_s);
    NaJanela(15503, [&](Janela& j) {
        Lista(produtor, u"Código"_s);
        j.BT_NFP->click();
    });
    produtor.sort();
    EXPECT_EQ(produtor.join(u' '), u"15501 15502"_s);
    NaJanela(15505, [&](Janela& j) {
        Lista(ctes, u"CTE"_s);
        j.spbBuscaCTe->click();
    });
    EXPECT_EQ(ctes.join(u' '), u"15501"_s);
}

TEST_F(DocumentosReferenciadosJanela, ATypedProducerNFeIsCheckedAgainstItsPropertyInTheDatabase)
{
    // The row of note 15504 as the producer page leaves it, checked with what the database says
    // of raiser 15511 and property 15511 (CNPJ 11222333000181 in MS).
    entry_notes::subforms::LinhaDocumento l;
    l.pagina = entry_notes::subforms::PaginaDocumento::NotaProdutor;
    l.notaEntrada = 15504;
    l.tipoDocumentos = u"NP"_s;
    l.valorTotalNota = 1000;
    l.tipo = u"P"_s;
    l.modelo = 5;
    l.especie = u"NFe"_s;
    l.numeroDocumento = u"4521"_s;
    l.serie = u"1"_s;
    l.codigoEntidade = 15511;
    l.idPropriedade = 15511;
    l.dataEmissao = QDate(2026, 12, 3);
    const auto checa = [&](const QString& chave) {
        l.chaveAcesso = chave;
        return entry_notes::subforms::ChecaDocumento(l, entry_notes::subforms::LeFatosDocumento(banco(), l, std::nullopt, {}));
    };
    const QString boa = ChaveAcesso(u"50"_s, u"2612"_s, u"11222333000181"_s, u"55"_s, u"1"_s, u"4521"_s, u"1"_s, u"4521"_s);
    EXPECT_TRUE(std::holds_alternative<entry_notes::subforms::DocumentoCompleto>(checa(boa)));
    // Another CNPJ in the key: its message first.
    const auto outro = checa(ChaveAcesso(u"50"_s, u"2612"_s, u"22810001000134"_s, u"55"_s, u"1"_s, u"4521"_s, u"1"_s, u"4521"_s));
    ASSERT_TRUE(std::holds_alternative<frame::Recusa>(outro));
    EXPECT_EQ(std::get<frame::Recusa>(outro).texto, u"O CNPJ 22810001000134 informado na chave de acesso diverge do CNPJ cadastrado na "
                                                    "Propriedade rural ou Entidade 11222333000181 !"_s);
    // The property's CNPJ with a wrong check digit: the key's own validation.
    QString digito = boa;
    digito[43] = digito[43] == u'0' ? u'1' : u'0';
    const auto ruim = checa(digito);
    ASSERT_TRUE(std::holds_alternative<frame::Recusa>(ruim));
    EXPECT_EQ(std::get<frame::Recusa>(ruim).texto, u"Chave de Acesso Inválida!"_s);
    // Another state than the property's: the key's divergence.
    const auto estado = checa(ChaveAcesso(u"35"_s, u"2612"_s, u"11222333000181"_s, u"55"_s, u"1"_s, u"4521"_s, u"1"_s, u"4521"_s));
    ASSERT_TRUE(std::holds_alternative<frame::Recusa>(estado));
    EXPECT_TRUE(std::get<frame::Recusa>(estado).texto.startsWith(u"Divergencia entre Chave de Acesso"_s));
    // Raiser 15512 does not own property 15511; entity 15513 is no raiser.
    for (qlonglong pecuarista : {15512, 15513}) {
        l.codigoEntidade = pecuarista;
        const auto alheia = checa(boa);
        ASSERT_TRUE(std::holds_alternative<frame::Recusa>(alheia)) << pecuarista;
        EXPECT_EQ(std::get<frame::Recusa>(alheia).texto, u"Propriedade Rural inválida para o Pecuarista informado ! "_s);
    }
}

TEST_F(DocumentosReferenciadosJanela, AProducerNoteWithOrWithoutReception)
{
    // The reception's lookup lists the receptions of the producer note's order only; once a
    // producer note is found the reception's search stays off, whether it has a reception or not.
    for (const char* nota : {"15501", "15502"}) {
        SCOPED_TRACE(nota);
        QStringList recebimentos;
        NaJanela(15503, [&](Janela& j) {
            EXPECT_TRUE(AbaVisivel(j.pc_Notas, j.TabNFP));
            j.EDTnfp->setText(QString::fromLatin1(nota));
            Lista(recebimentos, u"Código"_s);
            j.b_recebimento->click();
            EXPECT_TRUE(j.b_recebimento->isEnabled());
            Digita(j.EDTnfp, QString::fromLatin1(nota));
            EXPECT_FALSE(j.b_recebimento->isEnabled());
        });
        EXPECT_EQ(recebimentos.join(u' '), QString::fromLatin1(nota) == u"15501"_s ? u"15501"_s : QString());
    }
}

TEST_F(DocumentosReferenciadosJanela, OnePageByTheNotesKind)
{
    // Each note's kind leaves one page (the pictures docs/entry_notes/documentos-referenciados-*.png
    // taken with a document filled where the page's columns are listed).
    const struct {
        int nota;
        const char* pagina;
        const char* retrato;
    } casos[] = {
        {15501, "ts_nota_entrada", "documentos-referenciados-nota-entrada.png"},
        {15502, "ts_nota_saida", "documentos-referenciados-nota-saida.png"},
        {15503, "TabNFP", "documentos-referenciados-recebimento-gado.png"},
        {15504, "TabNP", "documentos-referenciados-nota-produtor.png"},
        {15505, "TabCTe", "documentos-referenciados-cte.png"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        NaJanela(c.nota, [&](Janela& j) {
            int visiveis = 0;
            for (int i = 0; i < j.pc_Notas->count(); ++i) visiveis += j.pc_Notas->isTabVisible(i) ? 1 : 0;
            EXPECT_EQ(visiveis, 1);
            EXPECT_EQ(j.pc_Notas->currentWidget()->objectName(), QString::fromLatin1(c.pagina));
            if (c.nota == 15501) Digita(j.edt_numero_nota_ne, u"15511"_s);
            if (c.nota == 15502) {
                Digita(j.edt_romaneio_ns, u"15504"_s);
                Digita(j.edt_numero_nota_ns, u"15605"_s);
            }
            if (c.nota == 15504) {
                // A new typed producer note: its key box locked until model 5 is chosen.
                EXPECT_TRUE(j.DBEdit10ChaveAcesso->isReadOnly() || !j.DBEdit10ChaveAcesso->isEnabled());
            }
            if (c.nota == 15505) Digita(j.edtNumeroCTe, u"15501"_s);
            j.show();
            SalvaRetrato(j, QString::fromLatin1(c.retrato));
        });
    }
}

// What the window stores beyond the links: a reception row ("R") keeps its producer note and the
// reception found with it (none for a producer note without one), and the tab lists it with the
// producer note's number and day; an outgoing note typed with its romaneio keeps that romaneio.
TEST_F(DocumentosReferenciadosJanela, AReceptionRowKeepsItsProducerNoteAndAnOutgoingNoteItsRomaneio)
{
    for (const char* nota : {"15501", "15502"}) {
        NaJanela(15503, [&](Janela& j) {
            Digita(j.EDTnfp, QString::fromLatin1(nota));
            j.B_Grava->click();
        });
    }
    EXPECT_EQ(banco()
                  .scalar(u"SELECT string_agg(tipo || ':' || COALESCE(id_nota_fiscal_produtor::text, '') || ':' "
                          u"|| COALESCE(id_recebimento_gado::text, ''), ' ' ORDER BY id_nota_fiscal_produtor) "
                          u"FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 15503"_s)
                  .toString(),
              u"R:15501:15501 R:15502:"_s);
    NoDetalhe(15503, [&] {
        platform::Query& docs = *detalhe->q_DocumentosRelacionados;
        docs.close();
        docs.bind(u"sequencial_nota_entrada"_s, 15503).open();
        ASSERT_EQ(docs.recordCount(), 2);
        for (docs.first(); !docs.eof(); docs.next()) {
            SCOPED_TRACE(docs.field(u"ID_NOTA_FISCAL_PRODUTOR"_s).asString().toStdString());
            EXPECT_EQ(docs.field(u"TIPO_DOCUMENTO"_s).asString(), u"Recebimento"_s);
            EXPECT_TRUE(docs.field(u"DESCRICAO_NOTA"_s).asString().contains(u" - "_s));
        }
    });
    NaJanela(15502, [&](Janela& j) {
        Digita(j.edt_romaneio_ns, u"15504"_s);
        Digita(j.edt_numero_nota_ns, u"15605"_s);
        j.B_Grava->click();
    });
    EXPECT_EQ(Linhas(15502), u"S::15605:15504:"_s);
}

} // namespace
} // namespace tulva::test
