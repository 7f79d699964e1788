// The Multi CT-e import through the real import engine (base/'s slot as xml_import fills it) on
// real PostgreSQL over the seed importacao_xml: a CT-e 3.00 and a 4.00 each saved unattended by the
// newest form with its item, the Multi CT-e distribution line and the row's emission day as its
// emission and entry date, an error reported after the import reaching the handler in place before; a document refused by its schema or not well-formed storing nothing; a
// retry after the note's commit refused by the save's key guard; the settings read for a branch
// whose account is its head office's, and none when neither holds the account.
#include "LembradosImportacao.h"
#include "SessaoImportacao.h"
#include "DocumentoImportacao.h"

#include "entry_notes/base/ImportacaoDocumentoFornecedor.h"
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/list/ImportacaoMultiCte.h"
#include "entry_notes/xml_import/ImportacaoPelaJanela.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/XmlSchema.h"
#include "support/ErrosCapturados.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QChildEvent>
#include <QWidget>

using namespace tulva;
using namespace tulva::entry_notes::list;
using namespace Qt::StringLiterals;

namespace {

// The freight's commitment 9172 and its account 99172 of company 91 (CONTA "9172"), cost object
// 12; company 91's Multi CT-e settings (category 9181 for both kinds, that account and cost
// object); three Multi CT-e rows of the carrier's documents, not yet finished.
const char* const kMultiCte[] = {
    "INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (9172, 'FRETES')",
    "INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (99172, 91, '9172', 'FRETES')",
    "INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (12, 'DESOSSA', 1)",
    "INSERT INTO tulva_ven.parametros (codigo_empresa, multicte_categoria, multicte_comp_categoria, multicte_conta_contabil, "
    "multicte_objeto_custo) VALUES (91, 9181, 9181, 99172, 12) ON CONFLICT (codigo_empresa) DO UPDATE SET "
    "multicte_categoria = excluded.multicte_categoria, multicte_comp_categoria = excluded.multicte_comp_categoria, "
    "multicte_conta_contabil = excluded.multicte_conta_contabil, multicte_objeto_custo = excluded.multicte_objeto_custo",
    "INSERT INTO tulva_ven.item_multicte (id_item_multicte, integrado, protocolo_integracao, cte_numero, cte_serie, cte_chave_acesso, "
    "cte_data_emissao, cte_situacao, cte_finalizado) VALUES "
    "(9141, 1, 'PRT-9141', 704, '1', '35261212345678000195570010000007041000007045', '2026-12-18 10:30:00', 'A', 0), "
    "(9142, 1, 'PRT-9142', 300, '1', '35190712345678000195570010000003001000003009', '2019-07-22 14:05:00', 'A', 0)",
};

class MultiCteMotor : public test::SessaoImportacao {
protected:
    void SetUp() override
    {
        AbreUnidade({kLembrados, kCteTransportadora, kMultiCte});
        entry_notes::xml_import::RegistraImportacaoDocumento();
    }
    void TearDown() override
    {
        entry_notes::FabricaImportacao() = nullptr;
        FechaUnidade();
    }

    struct Linha {
        int id;
        const char* documento;
        QDate emissao;
    };
    static LinhaMultiCte DaLinha(const Linha& l, const QByteArray& texto)
    {
        const QString protocolo = u"PRT-%1"_s.arg(l.id);
        const QString chave =
            banco_->scalar(u"SELECT cte_chave_acesso FROM tulva_ven.item_multicte WHERE id_item_multicte = :id"_s, {{u"id"_s, l.id}})
                .toString();
        return {u"MultiCTe"_s, protocolo, chave, QString::fromUtf8(texto), l.emissao};
    }
    // The row's error column (NULL reads empty).
    static QString Erro(int id)
    {
        return banco_->scalar(u"SELECT cte_log_erros FROM tulva_ven.item_multicte WHERE id_item_multicte = :id"_s, {{u"id"_s, id}})
            .toString();
    }
    // The notes stored under a key: number/kind/category/emission/entry, one a line.
    static QString Notas(const QString& chave)
    {
        return banco_
            ->scalar(uR"(SELECT string_agg(concat_ws('/', nota_entrada, especie, sequencial_categoria_entrada,
                                                   to_char(data_emissao, 'DD-MM-YYYY'), to_char(data_entrada, 'DD-MM-YYYY')),
                                         ' ' ORDER BY sequencial_nota_entrada)
                           FROM tulva_mat.nota_entrada WHERE codigo_empresa = 91 AND chave_acesso_nfe = :chave)"_s,
                     {{u"chave"_s, chave}})
            .toString();
    }
    // A stored note's items (material) and its distribution (material/room/cost object/commitment).
    static QString ItensEDistribuicao(const QString& chave)
    {
        return banco_
            ->scalar(uR"(SELECT concat_ws(' | ',
                            (SELECT string_agg(i.codigo_material::text, ',') FROM tulva_mat.item_entrada i
                               JOIN tulva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.chave_acesso_nfe = :chave),
                            (SELECT string_agg(concat_ws('/', o.codigo_material, o.codigo_almoxarifado, o.codigo_objeto_custo, o.codigo_empenho), ',')
                               FROM tulva_mat.objeto_custo_item_entrada o
                               JOIN tulva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.chave_acesso_nfe = :chave)))"_s,
                     {{u"chave"_s, chave}})
            .toString();
    }
};

// The names of the import forms made under an owner (their object names, as each form's
// constructor sets it).
class FormasCriadas : public QObject {
public:
    explicit FormasCriadas(QWidget& dono) { dono.installEventFilter(this); }
    QStringList nomes;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ChildAdded) {
            QObject* filho = static_cast<QChildEvent*>(e)->child();
            connect(filho, &QObject::objectNameChanged, this, [this](const QString& nome) {
                if (nome.startsWith(u"F_Nota_Entrada_DE_PARA"_s)) nomes << nome;
            });
        }
        return false;
    }
};

TEST_F(MultiCteMotor, ACte300AndA400SavedByTheNewestFormWithTheRowsEmissionDayAsTheEntryDate)
{
    const ParametrosMultiCte parametros = LeParametrosMultiCte(*banco_, 91);
    ASSERT_EQ(parametros.conta, 9172) << "the account's CONTA";
    ASSERT_EQ(parametros.objetoCusto, 12);
    const struct {
        Linha linha;
        const char* notas;
    } casos[] = {
        {{9141, "cte400_icms00.xml", QDate(2026, 12, 18)}, "704/CTe/9181/18-12-2026/18-12-2026"},
        {{9142, "cte300.xml", QDate(2019, 7, 22)}, "300/CTe/9181/22-07-2019/22-07-2019"},
    };
    test::ErrosCapturados erros;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha.documento);
        test::ScriptedUi ui;
        QWidget dono;
        FormasCriadas formas(dono);
        const LinhaMultiCte linha = DaLinha(c.linha, Documento(c.linha.documento));
        GeraEntradaMultiCTe(*banco_, 91, linha, 9181, parametros, &dono);
        EXPECT_TRUE(Erro(c.linha.id).isEmpty()) << Erro(c.linha.id).toStdString();
        QStringList formasUsadas = formas.nomes;
        formasUsadas.removeDuplicates();
        EXPECT_EQ(formasUsadas, QStringList{u"F_Nota_Entrada_DE_PARA_Produtos_V3_Novo"_s});
        EXPECT_EQ(Notas(linha.chave), QString::fromLatin1(c.notas));
        EXPECT_EQ(ItensEDistribuicao(linha.chave), u"91509 | 91509/9150/12/9172"_s);
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
        EXPECT_FALSE(entry_notes::ImportacaoMultiCTeAtiva);
        // Once the import has returned, another window's error is no longer this CT-e's.
        platform::ReportUncaught(std::make_exception_ptr(platform::Error(u"Erro de outra janela"_s)));
        EXPECT_EQ(erros.textos(), QStringList{u"Erro de outra janela"_s});
        EXPECT_TRUE(Erro(c.linha.id).isEmpty()) << Erro(c.linha.id).toStdString();
        erros.limpa();
    }
}

TEST_F(MultiCteMotor, ARefusedDocumentStoresNothingAndARetryAfterTheCommitMeetsTheKeyGuard)
{
    const ParametrosMultiCte parametros = LeParametrosMultiCte(*banco_, 91);
    const QByteArray valido = Documento("cte400_icms00.xml");
    // Well-formed, but without the CFOP and the issuer's street its package requires: two faults.
    QByteArray semCfop = valido;
    semCfop.replace("<CFOP>6353</CFOP>", "").replace("<xLgr>RUA DO FRETE</xLgr>", "");
    const QString esquema = platform::schemaForDocument(u"cteProc"_s, u"4.00"_s);
    const QString faltas = platform::XmlSchema(esquema).errors(semCfop);
    ASSERT_GE(faltas.count(u'\n'), 1) << faltas.toStdString();
    const QString chave = u"35261212345678000195570010000007041000007045"_s;
    const struct {
        const char* caso;
        Linha linha;
        QByteArray texto;
        QString inicio;
    } recusas[] = {
        {"4.00 against its schema", {9141, nullptr, QDate(2026, 12, 18)}, semCfop,
         u"Erro ao importar XML: XML recusado: o documento não segue o esquema "_s + esquema + u":\n"_s + faltas.section(u'\n', 0, 0)},
        {"3.00 not well-formed", {9142, nullptr, QDate(2019, 7, 22)}, Documento("cte300.xml").left(900), u"Erro ao importar XML: XML recusado: "_s},
    };
    for (const auto& c : recusas) {
        SCOPED_TRACE(c.caso);
        test::ScriptedUi ui;
        const LinhaMultiCte linha = DaLinha(c.linha, c.texto);
        GeraEntradaMultiCTe(*banco_, 91, linha, 9181, parametros, nullptr);
        const QString erro = Erro(c.linha.id);
        EXPECT_TRUE(erro.startsWith(c.inicio)) << erro.toStdString();
        EXPECT_TRUE(erro.endsWith(u" - Chave de Acesso: "_s + linha.chave)) << erro.toStdString();
        EXPECT_EQ(erro.count(u'\n'), c.inicio.count(u'\n')) << "the first fault only: " << erro.toStdString();
        EXPECT_EQ(Notas(linha.chave), QString()) << "nothing stored";
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
    }

    // Stored, then the same row again (its previous attempt committed): the save's key guard. Each
    // attempt first clears the column, as the command does.
    const LinhaMultiCte linha = DaLinha({9141, nullptr, QDate(2026, 12, 18)}, valido);
    GravaLogErroMultiCTE(*banco_, linha.tipo, linha.protocolo, {});
    GeraEntradaMultiCTe(*banco_, 91, linha, 9181, parametros, nullptr);
    ASSERT_TRUE(Erro(9141).isEmpty()) << Erro(9141).toStdString();
    test::ScriptedUi ui;
    GravaLogErroMultiCTE(*banco_, linha.tipo, linha.protocolo, {});
    GeraEntradaMultiCTe(*banco_, 91, linha, 9181, parametros, nullptr);
    // The unattended save's wording around the guard's text, the note dated by the row.
    const QString guarda = entry_notes::NotaJaImportada(*banco_, 91, chave);
    EXPECT_TRUE(guarda.endsWith(u"Documento: 704\r\nData de Entrada: 18/12/2026"_s)) << guarda.toStdString();
    EXPECT_EQ(Erro(9141), u"Erro ao importar nota 704 - "_s + guarda);
    EXPECT_EQ(Notas(chave), u"704/CTe/9181/18-12-2026/18-12-2026"_s) << "one note";
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

// The settings of branch 92 of head office 91: read while the account belongs to the branch or
// to its head office, none (every value 0, so the category's refusal comes first) while it belongs
// to neither; then the checks over what was read, a complementary CT-e taking its own category.
TEST_F(MultiCteMotor, TheSettingsOfABranchWithTheAccountAtItsHeadOfficeAndWithoutIt)
{
    banco_->execute(u"INSERT INTO tulva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (91, 92)"_s);
    banco_->execute(u"INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) "
                    "VALUES (99173, 91, '9173', 'FRETES CENTRO', 1), (99174, 93, '9174', 'FRETES OUTRA EMPRESA', 0), "
                    "(99175, 92, '9175', 'FRETES DA FILIAL', 0)"_s);
    const QString semCategoria = u"Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
                                 "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."_s;
    const QString semObjeto = u"Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\r"
                              "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\"."_s;
    const struct {
        const char* caso;
        const char* parametrosFilial; // the branch's own row (NULL: none, the head office's counts)
        int contaMatriz;              // the head office's account
        double empresa;
        double conta;
        int categoriaComplementar;
        QString recusa; // of a complementary CT-e
    } casos[] = {
        {"the branch's row, the account the head office's", "(92, 9181, 9185, 99172, 12)", 99172, 92, 9172, 9185, {}},
        {"only the head office's row", nullptr, 99172, 92, 9172, 9181, {}},
        {"an account with cost centres, no cost object", "(92, 9181, 9185, 99173, 0)", 99172, 92, 9173, 9185, semObjeto},
        {"the branch's account asked by the branch", "(92, 9181, 9185, 99175, 12)", 99172, 92, 9175, 9185, {}},
        {"the branch's row holding another company's account: the head office's row", "(92, 9181, 9185, 99174, 12)", 99172, 92, 9172, 9181, {}},
        {"an account of another company in both rows", "(92, 9181, 9185, 99174, 12)", 99174, 92, 0, 0, semCategoria},
        {"the head office asking, the account its branch's", nullptr, 99175, 91, 0, 0, semCategoria},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        banco_->execute(u"SAVEPOINT caso"_s);
        banco_->execute(u"UPDATE tulva_ven.parametros SET multicte_conta_contabil = :c WHERE codigo_empresa = 91"_s,
                        {{u"c"_s, c.contaMatriz}});
        if (c.parametrosFilial) {
            banco_->execute(u"INSERT INTO tulva_ven.parametros (codigo_empresa, multicte_categoria, multicte_comp_categoria, "
                            "multicte_conta_contabil, multicte_objeto_custo) VALUES "_s
                            + QString::fromLatin1(c.parametrosFilial));
        }
        const ParametrosMultiCte p = LeParametrosMultiCte(*banco_, c.empresa);
        EXPECT_EQ(p.conta, c.conta);
        EXPECT_EQ(p.categoriaComplementar, c.categoriaComplementar);
        SituacaoMultiCte s;
        s.impostoAutomaticoAtivo = true;
        s.emissao = QDate(2026, 12, 18);
        s.complementar = true;
        s.parametros = p;
        EXPECT_EQ(RecusaMultiCte(s), c.recusa);
        EXPECT_EQ(CategoriaMultiCte(s), c.categoriaComplementar);
        banco_->execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

} // namespace
