// The console's CT-e import pass on real PostgreSQL through the real supplier-document import
// (entry_notes/xml_import filling base/'s slot), over the import tests' seed `importacao_xml`:
// load 9801 of company 91 with its notes and the CT-e the platform issued for their orders, as a
// fetch stores them. A 4.00 through the newest form with the account and cost object, a 2.00
// through the middle form, a known key skipped; the company's configuration gaps refused before
// the register row, in the pane and in the item's column, then imported once configured; the
// emission day against the start of automatic taxes; a failing import recorded and not retried.
#include "LembradosImportacao.h"
#include "SessaoImportacao.h"
#include "DocumentoImportacao.h"

#include "entry_notes/base/ImportacaoDocumentoFornecedor.h"
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/base/MultiCteNotaEntrada.h"
#include "entry_notes/list/ImportacaoMultiCte.h"
#include "entry_notes/xml_import/ImportacaoPelaJanela.h"
#include "integrations/tms_console/EnvioMultiCTe.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QChildEvent>
#include <QWidget>

using namespace tulva;
using namespace tulva::integrations::tms_console;
using namespace Qt::StringLiterals;

namespace {

const QString kChave400 = u"35261212345678000195570010000007041000007045"_s;
const QString kChave200 = u"35140212345678000195570010000002011000002015"_s;
const QString kChaveConhecida = u"35261212345678000195570010000009991000009990"_s;

// The freight's commitment 9172 and account 99172 of company 91 (CONTA "9172"), cost object 12,
// company 91's Multi CT-e settings; load 9801 of company 91 with three orders, each with its
// outgoing note (981, 982, 983) and its integration row holding the CT-e as the fetch stores it:
// the 4.00 (emitted 18/12/2026), the 2.00 (12/02/2014) and one whose key the register of received
// documents already holds. Automatic entry taxes start on 12/02/2014.
const char* const kCarga[] = {
    "INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (9172, 'FRETES')",
    "INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (99172, 91, '9172', 'FRETES')",
    "INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) "
    "VALUES (99173, 91, '9173', 'FRETES POR CENTRO', 1)",
    "INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (12, 'DESOSSA', 1)",
    "INSERT INTO tulva_ven.parametros (codigo_empresa, multicte_categoria, multicte_comp_categoria, multicte_conta_contabil, "
    "multicte_objeto_custo) VALUES (91, 9181, 9181, 99172, 12) ON CONFLICT (codigo_empresa) DO UPDATE SET "
    "multicte_categoria = excluded.multicte_categoria, multicte_comp_categoria = excluded.multicte_comp_categoria, "
    "multicte_conta_contabil = excluded.multicte_conta_contabil, multicte_objeto_custo = excluded.multicte_objeto_custo",
    // The middle form maps each of the 2.00's price components by its description.
    "INSERT INTO tulva_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, unidade_medida, "
    "cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES "
    "(9181, 'FRETE PESO', 91509, 'UN', '090', 12, '049', 0, '70', 1.65, 7.6), (9181, 'PEDAGIO', 91509, 'UN', '090', 12, '049', 0, '70', 1.65, 7.6), "
    "(9181, 'GRIS', 91509, 'UN', '090', 12, '049', 0, '70', 1.65, 7.6)",
    "UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = '2014-02-12 00:00:00'",
    "INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) VALUES (9801, 91, '2026-12-18')",
    "INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, sequencial_romaneio, "
    "ordem_carregamento, reentrega) VALUES (9801, 9801, 91, 'F', 9801, 1, 0), (9802, 9802, 91, 'F', 9801, 2, 0), "
    "(9803, 9803, 91, 'F', 9801, 3, 0)",
    "INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, serie, codigo_empresa, modelo, especie, "
    "id_entidade_dest, nome_dest, valor_total, sequencial_romaneio, sequencial_pedido, data_emissao) VALUES "
    "(9801, 'A', 981, '1', 91, '55', 'NFE', 9101, 'DESTINO UM', 1500.50, 9801, 9801, '2026-12-18'), "
    "(9802, 'T', 982, '1', 91, '55', 'NFE', 9101, 'DESTINO DOIS', 300.00, 9801, 9802, '2026-12-18'), "
    "(9803, 'A', 983, '1', 91, '55', 'NFE', 9101, 'DESTINO TRES', 200.00, 9801, 9803, '2026-12-18')",
    "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido, "
    "sequencial_romaneio, codigo_empresa, especie) VALUES (9801, 981, '1', 'A', 9801, 9801, 9801, 91, 'NFE'), "
    "(9802, 982, '1', 'A', 9802, 9802, 9801, 91, 'NFE'), (9803, 983, '1', 'A', 9803, 9803, 9801, 91, 'NFE')",
    "INSERT INTO tulva_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, protocolo_integracao, "
    "protocolo_integracao_carga, cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_finalizado) VALUES "
    "(9801, 9801, 9801, 1, '98011', '9800', 704, '1', '35261212345678000195570010000007041000007045', '2026-12-18 10:30:00', 'A', 0), "
    "(9802, 9801, 9802, 1, '98012', '9800', 201, '1', '35140212345678000195570010000002011000002015', '2014-02-12 08:00:00', 'A', 0), "
    "(9803, 9801, 9803, 1, '98013', '9800', 999, '1', '35261212345678000195570010000009991000009990', '2026-12-18 11:00:00', 'A', 0)",
    "INSERT INTO tulva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, tipo_consulta) VALUES "
    "(9803, 91, '35261212345678000195570010000009991000009990', 'CTE')",
};

struct Linha {
    QString texto;
    QColor cor;
};

// The names of the import forms made under an owner (each form's constructor sets its name).
class FormasCriadas : public QObject {
public:
    explicit FormasCriadas(QWidget& dono) { dono.installEventFilter(this); }
    QStringList nomes() const
    {
        QStringList n = nomes_;
        n.removeDuplicates();
        return n;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ChildAdded)
            connect(static_cast<QChildEvent*>(e)->child(), &QObject::objectNameChanged, this, [this](const QString& nome) {
                if (nome.startsWith(u"F_Nota_Entrada_DE_PARA"_s)) nomes_ << nome;
            });
        return false;
    }

private:
    QStringList nomes_;
};

class ImportacaoCTeMultiCTeTest : public test::SessaoImportacao {
protected:
    void SetUp() override
    {
        AbreUnidade({kLembrados, kCteTransportadora, kCarga});
        entry_notes::xml_import::RegistraImportacaoDocumento();
        // The console reaches the entry-note list's import through base/'s slot, as tulvafat fills it.
        entry_notes::list::RegistraImportacaoCTeMultiCte();
        GravaXml(9801, Documento("cte400_icms00.xml"));
        GravaXml(9802, Documento("cte200_notas_papel.xml"));
    }
    void TearDown() override
    {
        entry_notes::FabricaImportacao() = nullptr;
        entry_notes::SlotImportacaoCTeMultiCte() = nullptr;
        FechaUnidade();
    }

    static void GravaXml(int id, const QByteArray& xml)
    {
        banco_->execute(u"UPDATE tulva_ven.item_multicte SET cte_xml = :xml WHERE id_item_multicte = :id"_s,
                        {{u"xml"_s, xml.isNull() ? QVariant() : QVariant(QString::fromUtf8(xml))}, {u"id"_s, id}});
    }
    // One pass over the load, its lines kept; the forms it made named.
    void Passa()
    {
        QWidget dono;
        FormasCriadas formas(dono);
        EnvioMultiCTe console(*banco_, 9801, [this](const QString& t, const QColor& c) { linhas.push_back({t, c}); });
        console.donoImportacao = &dono;
        console.ImportaCTesDaCarga();
        formasUsadas << formas.nomes();
    }
    QStringList textos() const
    {
        QStringList s;
        for (const Linha& l : linhas) s << l.texto;
        return s;
    }
    QStringList vermelhas() const
    {
        QStringList s;
        for (const Linha& l : linhas)
            if (l.cor == QColor(0xFF, 0, 0)) s << l.texto;
        return s;
    }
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
    // A note's freight distribution rows: material/room/cost object/commitment.
    static QString Distribuicao(const QString& chave)
    {
        return banco_
            ->scalar(uR"(SELECT string_agg(concat_ws('/', o.codigo_material, o.codigo_almoxarifado, o.codigo_objeto_custo, o.codigo_empenho), ',')
                           FROM tulva_mat.objeto_custo_item_entrada o
                           JOIN tulva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.chave_acesso_nfe = :chave)"_s,
                     {{u"chave"_s, chave}})
            .toString();
    }
    // The register's row of a key: company/kind/series/number/situation/value/issuer/flags/answer/day.
    static QString Registro(const QString& chave)
    {
        return banco_
            ->scalar(uR"(SELECT string_agg(concat_ws('/', codigo_empresa, tipo_consulta, serie, nnf, situacao_nfe, valor_total,
                                                   cnpj_emitente, cienciaoperacao_confirmada || xml_download || xml_exportado
                                                   || arquivo_xml_invalido || chave_importadamanual, webservice_retorno,
                                                   to_char(dhemi, 'DD-MM-YYYY HH24:MI'), data_hora_criacao IS NOT NULL), ' ')
                           FROM tulva_fis.mde_consultaretorno WHERE chave = :chave)"_s,
                     {{u"chave"_s, chave}})
            .toString();
    }
    static QString Cnpj91() { return banco_->scalar(u"SELECT cgc FROM tulva_fis.empresa WHERE codigo_empresa = 91"_s).toString(); }

    std::vector<Linha> linhas;
    QStringList formasUsadas;
};

TEST_F(ImportacaoCTeMultiCTeTest, A400ThroughTheNewestFormA200ThroughTheMiddleOneAKnownKeySkipped)
{
    test::ScriptedUi ui;
    Passa();
    EXPECT_EQ(Erro(9801), QString()) << Erro(9801).toStdString();
    EXPECT_EQ(Erro(9802), QString()) << Erro(9802).toStdString();
    EXPECT_EQ(Notas(kChave400).section(u'/', 0, 3), u"704/CTe/9181/18-12-2026"_s);
    EXPECT_EQ(Notas(kChave200).section(u'/', 0, 3), u"201/CTe/9181/12-02-2014"_s);
    EXPECT_EQ(Distribuicao(kChave400), u"91509/9150/12/9172"_s) << "the account and cost object of the settings";
    EXPECT_EQ(Notas(kChaveConhecida), QString());
    EXPECT_EQ(formasUsadas, (QStringList{u"F_Nota_Entrada_DE_PARA_Produtos_V3_Novo"_s, u"F_Nota_Entrada_DE_PARA_Produtos_V2_Novo"_s}));
    const QString inicio = u"Iniciando importação da Nota Fiscal de Entrada."_s, sucesso = u"Nota Fiscal de Entrada importada com sucesso."_s;
    EXPECT_EQ(textos(), (QStringList{inicio, u" "_s, sucesso, u" "_s, inicio, u" "_s, sucesso, u" "_s}));
    EXPECT_TRUE(vermelhas().isEmpty());
    EXPECT_EQ(Registro(kChave400), u"91/CTE/1/704/A/1500.50/"_s + Cnpj91() + u"/SSSNN/Inserção Multi Cte/18-12-2026 00:00/t"_s);
    EXPECT_EQ(Registro(kChave200), u"91/CTE/1/201/A/300.00/"_s + Cnpj91() + u"/SSSNN/Inserção Multi Cte/12-02-2014 00:00/t"_s);
    // The middle form tells its result in its box in every mode; the newest one says nothing.
    EXPECT_EQ(ui.texts(), QStringList{u"Documento 201 - Dados Importados com sucesso."_s});
    EXPECT_FALSE(entry_notes::ImportacaoMultiCTeAtiva);

    // Known now: a second pass imports nothing and says nothing.
    linhas.clear();
    Passa();
    EXPECT_TRUE(linhas.empty()) << textos().join(u'|').toStdString();
    EXPECT_EQ(Notas(kChave400).count(u' '), 0) << "one note";
}

TEST_F(ImportacaoCTeMultiCTeTest, ConfigurationGapsRefusedBeforeTheRegisterRowThenImportedOnceConfigured)
{
    const QString categoria = u"Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
                              "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."_s;
    const QString conta = u"Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\r"
                          "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\"."_s;
    const QString objeto = u"Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\r"
                           "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\"."_s;
    const struct {
        const char* caso;
        const char* lacuna;
        const char* conserto;
        QString mensagem;
    } casos[] = {
        {"automatic taxes off", "UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = NULL",
         "UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = '2014-02-12'",
         u"É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"_s},
        {"no category", "UPDATE tulva_ven.parametros SET multicte_categoria = NULL WHERE codigo_empresa = 91",
         "UPDATE tulva_ven.parametros SET multicte_categoria = 9181 WHERE codigo_empresa = 91", categoria},
        {"no account", "UPDATE tulva_ven.parametros SET multicte_conta_contabil = NULL WHERE codigo_empresa = 91",
         "UPDATE tulva_ven.parametros SET multicte_conta_contabil = 99172 WHERE codigo_empresa = 91", conta},
        {"an account with cost centres and no cost object",
         "UPDATE tulva_ven.parametros SET multicte_objeto_custo = NULL, multicte_conta_contabil = 99173 WHERE codigo_empresa = 91",
         "UPDATE tulva_ven.parametros SET multicte_objeto_custo = 12 WHERE codigo_empresa = 91", objeto},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        banco_->execute(u"SAVEPOINT caso"_s);
        banco_->execute(QString::fromUtf8(c.lacuna));
        test::ScriptedUi ui;
        linhas.clear();
        Passa();
        EXPECT_EQ(textos(), QStringList{c.mensagem}) << "the pass stops at the first CT-e";
        EXPECT_EQ(vermelhas(), QStringList{c.mensagem});
        EXPECT_EQ(Erro(9801), c.mensagem);
        EXPECT_EQ(Erro(9802), QString()) << "the next CT-e not tried";
        EXPECT_EQ(Registro(kChave400), QString()) << "no register row";
        EXPECT_EQ(Notas(kChave400), QString());

        // Configured, the next pass imports it.
        banco_->execute(QString::fromUtf8(c.conserto));
        linhas.clear();
        Passa();
        EXPECT_EQ(Erro(9801), QString()) << Erro(9801).toStdString();
        EXPECT_EQ(Notas(kChave400).section(u'/', 0, 2), u"704/CTe/9181"_s);
        EXPECT_FALSE(Registro(kChave400).isEmpty());
        EXPECT_TRUE(vermelhas().isEmpty()) << vermelhas().join(u'|').toStdString();
        EXPECT_EQ(ui.texts(), QStringList{u"Documento 201 - Dados Importados com sucesso."_s});
        banco_->execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }

    // An account without cost centres needs no cost object.
    banco_->execute(u"UPDATE tulva_ven.parametros SET multicte_objeto_custo = NULL WHERE codigo_empresa = 91"_s);
    test::ScriptedUi ui;
    Passa();
    EXPECT_EQ(Erro(9801), QString()) << Erro(9801).toStdString();
    EXPECT_EQ(Notas(kChave400).section(u'/', 0, 2), u"704/CTe/9181"_s);
}

TEST_F(ImportacaoCTeMultiCTeTest, TheEmissionDayAgainstTheStartOfAutomaticTaxes)
{
    const QString anterior = u"Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"_s;
    // The 4.00 emitted on 18/12/2026: a start on the 19th refuses it after its register row (the
    // pass stops there); a start on the 18th takes it.
    banco_->execute(u"UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = '2026-12-19 00:00:00'"_s);
    Passa();
    EXPECT_EQ(textos(), (QStringList{u"Iniciando importação da Nota Fiscal de Entrada."_s, u" "_s, anterior}));
    EXPECT_EQ(vermelhas(), QStringList{anterior});
    EXPECT_EQ(Erro(9801), anterior);
    EXPECT_FALSE(Registro(kChave400).isEmpty()) << "the register row stays";
    EXPECT_EQ(Notas(kChave400), QString());
    EXPECT_EQ(Registro(kChave200), QString()) << "the next CT-e not tried";

    banco_->execute(u"DELETE FROM tulva_fis.mde_consultaretorno WHERE chave = :chave"_s, {{u"chave"_s, kChave400}});
    banco_->execute(u"UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = '2026-12-18 00:00:00'"_s);
    banco_->execute(u"UPDATE tulva_ven.item_multicte SET cte_situacao = 'D' WHERE id_item_multicte = 9802"_s);
    linhas.clear();
    Passa();
    EXPECT_EQ(Erro(9801), QString()) << Erro(9801).toStdString();
    EXPECT_EQ(Notas(kChave400).section(u'/', 0, 3), u"704/CTe/9181/18-12-2026"_s);
}

TEST_F(ImportacaoCTeMultiCTeTest, AFailingImportIsRecordedItsRegisterRowKeptAndNotRetried)
{
    // The 4.00's document missing, the 2.00's not well-formed: each recorded in its own item, the
    // pass going on; neither tried again.
    GravaXml(9801, QByteArray());
    GravaXml(9802, Documento("cte200_notas_papel.xml").left(700));
    test::ScriptedUi ui;
    Passa();
    const QString houve = u"Houveram inconsistências na importação da Nota Fiscal de Entrada."_s;
    EXPECT_EQ(vermelhas(), (QStringList{houve, houve}));
    EXPECT_EQ(Erro(9801), u"Erro ao importar XML do CTe: Chave de Acesso: "_s + kChave400 + u" não encontrada!"_s);
    EXPECT_TRUE(Erro(9802).startsWith(u"Erro ao importar XML: "_s)) << Erro(9802).toStdString();
    EXPECT_TRUE(Erro(9802).endsWith(u" - Chave de Acesso: "_s + kChave200)) << Erro(9802).toStdString();
    EXPECT_FALSE(Registro(kChave400).isEmpty());
    EXPECT_FALSE(Registro(kChave200).isEmpty());
    EXPECT_EQ(Notas(kChave400) + Notas(kChave200), QString());
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();

    GravaXml(9801, Documento("cte400_icms00.xml"));
    linhas.clear();
    Passa();
    EXPECT_TRUE(linhas.empty()) << textos().join(u'|').toStdString();
    EXPECT_EQ(Notas(kChave400), QString()) << "not retried";
    EXPECT_FALSE(Erro(9801).isEmpty()) << "its error kept";
}

TEST_F(ImportacaoCTeMultiCTeTest, AnEmptyImportSlotIsRecordedAsUnavailableAndNothingIsStored)
{
    // Without the entry-note list's import in base/'s slot each CT-e is recorded as an import
    // that is not available, its register row kept, and no note or form is made.
    entry_notes::SlotImportacaoCTeMultiCte() = nullptr;
    test::ScriptedUi ui;
    Passa();
    const QString houve = u"Houveram inconsistências na importação da Nota Fiscal de Entrada."_s;
    EXPECT_EQ(vermelhas(), (QStringList{houve, houve}));
    EXPECT_EQ(Erro(9801), QString::fromUtf8(entry_notes::kImportacaoIndisponivel));
    EXPECT_EQ(Erro(9802), QString::fromUtf8(entry_notes::kImportacaoIndisponivel));
    EXPECT_FALSE(Registro(kChave400).isEmpty());
    EXPECT_FALSE(Registro(kChave200).isEmpty());
    EXPECT_EQ(Notas(kChave400) + Notas(kChave200), QString());
    EXPECT_TRUE(formasUsadas.isEmpty()) << formasUsadas.join(u'|').toStdString();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

} // namespace
