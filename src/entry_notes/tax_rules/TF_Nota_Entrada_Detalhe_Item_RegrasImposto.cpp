/*
 * Shows, in one shared window, the three tax rules that were applied to an item, one grid per tax.
 * ChamaTela stores the three rule ids in the instance and runs it modally. FormShow then reopens
 * the three queries on those ids, and the grids read them through their data sources. The
 * constructor only wires queries, sources and grids together, so the ids must be in place before
 * the window is shown. The instance sits in a global QPointer, which CriaRegrasImposto fills on
 * demand and LiberaRegrasImposto empties.
 */
#include "entry_notes/tax_rules/TF_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QGroupBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

namespace tulva::entry_notes::tax_rules {

using namespace Qt::StringLiterals;

// A QPointer turns null by itself when the window is destroyed, by whatever route. The test in
// CriaRegrasImposto therefore never sees a stale address and builds a new window instead.
QPointer<TF_Nota_Entrada_Detalhe_Item_RegrasImposto> F_Nota_Entrada_Detalhe_Item_RegrasImposto;

namespace {

// The rule with its category's description (a rule whose category is gone shows nothing), the
// NCM of its classification when it has one, and the texts of its codes.
const char* const kSqlICMS = R"(
    SELECT r.id_parametro_imp_ent_icms, r.sequencial_categoria_entrada, c.descricao AS descricao_categoria_entrada,
           r.uf_origem, r.uf_destino, r.natureza_estabelecimento,
           CASE r.natureza_estabelecimento WHEN 1 THEN 'Distribuidor' WHEN 2 THEN 'Fabricante'
                WHEN 3 THEN 'Operador Logístico' WHEN 4 THEN 'Importador' END AS descricao_natureza,
           r.enquadramento_estabelecimento,
           CASE r.enquadramento_estabelecimento WHEN 1 THEN 'Consumidor' WHEN 2 THEN 'Simples Nacional' END
             AS descricao_enquadramento,
           r.id_classificacao_fiscal, cf.codigo_ncm, r.data_inicial, r.data_final, r.codigo_natureza_operacao,
           r.codigo_situacao_tributaria, r.aliquota, r.aliquota_reducao, r.perc_st_interno, r.perc_st_mva,
           r.perc_st_reducao, r.aliquota_diferimento, r.usuario_criacao, r.data_criacao, r.usuario_alteracao,
           r.data_alteracao, r.aliquota_origem, r.aliquota_icms_interno, r.aliquota_diferencial, r.difal_forma_calculo,
           CASE WHEN r.difal_forma_calculo = 'D' THEN 'Base Dupla (Por Dentro)' ELSE 'Base Única (Por Fora)' END
             AS descricao_difal_forma_calculo,
           0 AS selecionado
      FROM tulva_fis.parametro_imp_ent_icms r
      JOIN tulva_mat.categoria_nota_entrada c ON c.numero = r.sequencial_categoria_entrada
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = r.id_classificacao_fiscal
     WHERE r.id_parametro_imp_ent_icms = :id_parametro)";

// Supplier and classification are optional in an IPI rule, hence the LEFT JOINs: with inner joins
// a rule without one of them would vanish from the grid instead of showing blank rows. The
// parameter name :id_parametro is the one Abre binds, so the three statements must keep it.
const char* const kSqlIPI = R"(
    SELECT r.id_parametro_imp_ent_ipi, r.sequencial_categoria_entrada, c.descricao AS descricao_categoria_entrada,
           r.id_entidade, f.cgc, f.razao_social, r.id_classificacao_fiscal, cf.codigo_ncm, r.data_inicial,
           r.data_final, r.codigo_situacao_tributaria, r.aliquota, r.usuario_criacao, r.data_criacao,
           r.usuario_alteracao, r.data_alteracao
      FROM tulva_fis.parametro_imp_ent_ipi r
      JOIN tulva_mat.categoria_nota_entrada c ON c.numero = r.sequencial_categoria_entrada
      LEFT JOIN tulva_mat.fornecedor f ON f.id_entidade = r.id_entidade
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = r.id_classificacao_fiscal
     WHERE r.id_parametro_imp_ent_ipi = :id_parametro)";

// The framing codes have their own texts here: 1 reads 'Pessoa Jurídica', while the ICMS statement
// reads 1 as 'Consumidor', so the two CASE lists cannot be merged. A code outside 1 to 3, or an
// empty one, matches no branch and gives Null, which leaves the description blank.
const char* const kSqlPISCOFINS = R"(
    SELECT r.id_parametro_imp_ent_piscofins, r.sequencial_categoria_entrada, c.descricao AS descricao_categoria_entrada,
           r.id_entidade, f.cgc, f.razao_social, r.enquadramento_estabelecimento,
           CASE r.enquadramento_estabelecimento WHEN 1 THEN 'Pessoa Jurídica' WHEN 2 THEN 'Pessoa Física'
                WHEN 3 THEN 'Consumidor Final' END AS descricao_enquadramento,
           r.id_classificacao_fiscal, cf.codigo_ncm, r.data_inicial, r.data_final, r.codigo_base_credito,
           r.codigo_tipo_credito, r.codigo_situacao_tributaria, r.aliquota_pis, r.aliquota_cofins,
           r.credito_presumido, r.usuario_criacao, r.data_criacao, r.usuario_alteracao, r.data_alteracao
      FROM tulva_fis.parametro_imp_ent_piscofins r
      JOIN tulva_mat.categoria_nota_entrada c ON c.numero = r.sequencial_categoria_entrada
      LEFT JOIN tulva_mat.fornecedor f ON f.id_entidade = r.id_entidade
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = r.id_classificacao_fiscal
     WHERE r.id_parametro_imp_ent_piscofins = :id_parametro)";

// The rows of a grid, top to bottom: caption and column; a hidden one carries no caption.
platform::GridColumn Linha(const char* campo, const char* rotulo) { return {QString::fromLatin1(campo), QString::fromUtf8(rotulo)}; }
// Only these two members are named; the others keep the defaults of GridColumn. Latin-1 is enough
// for the plain ASCII column names, whereas the captions in Linha carry accents and need UTF-8.
platform::GridColumn Oculta(const char* campo) { return {.fieldName = QString::fromLatin1(campo), .visible = false}; }

// Each name must be a column or alias of kSqlICMS, so a rename there has to be repeated here.
// Coded columns are hidden and their description stands in the next row. "Forma Cálculo" has a
// text for any rule found, since the ELSE branch of its CASE also takes an empty
// difal_forma_calculo.
const QList<platform::GridColumn> kLinhasICMS = {
    Linha("id_parametro_imp_ent_icms", "Código Regra"),
    Linha("sequencial_categoria_entrada", "Código Categoria"),
    Linha("descricao_categoria_entrada", "Categoria"),
    Linha("uf_origem", "UF Origem"),
    Linha("uf_destino", "UF Destino"),
    Oculta("natureza_estabelecimento"),
    Linha("descricao_natureza", "Natureza"),
    Oculta("enquadramento_estabelecimento"),
    Linha("descricao_enquadramento", "Enquadramento"),
    Oculta("id_classificacao_fiscal"),
    Linha("codigo_ncm", "NCM"),
    Linha("data_inicial", "Data Inicial"),
    Linha("data_final", "Data Final"),
    Linha("codigo_natureza_operacao", "CFOP"),
    Linha("codigo_situacao_tributaria", "CST"),
    Linha("aliquota", "Alíquota"),
    Linha("aliquota_reducao", "Redução"),
    Linha("perc_st_interno", "ST Interna"),
    Linha("perc_st_mva", "ST MVA"),
    Linha("perc_st_reducao", "ST Redução"),
    Linha("aliquota_diferimento", "Alíquota Diferimento"),
    Linha("usuario_criacao", "Usuário Criação"),
    Linha("data_criacao", "Data Criação"),
    Linha("usuario_alteracao", "Usuário Alteração"),
    Linha("data_alteracao", "Data Alteração"),
    Linha("aliquota_origem", "Alíquota Origem"),
    Linha("aliquota_icms_interno", "Alíq. ICMS Interno"),
    Linha("aliquota_diferencial", "Alíquota Diferencial"),
    Linha("descricao_difal_forma_calculo", "Forma Cálculo"),
    Oculta("selecionado"),
};

// The supplier's tax number and name come from the LEFT JOIN in kSqlIPI, so these rows stay blank
// for a rule written without a supplier. The classification is hidden as an id and shown by its
// NCM.
const QList<platform::GridColumn> kLinhasIPI = {
    Linha("id_parametro_imp_ent_ipi", "Código Regra"),
    Linha("sequencial_categoria_entrada", "Código Categoria"),
    Linha("descricao_categoria_entrada", "Categoria"),
    Linha("id_entidade", "Fornecedor"),
    Linha("cgc", "CNPJ"),
    Linha("razao_social", "Razão Social"),
    Oculta("id_classificacao_fiscal"),
    Linha("codigo_ncm", "NCM"),
    Linha("data_inicial", "Data Inicial"),
    Linha("data_final", "Data Final"),
    Linha("codigo_situacao_tributaria", "CST"),
    Linha("aliquota", "Alíquota"),
    Linha("usuario_criacao", "Usuário Criação"),
    Linha("data_criacao", "Data Criação"),
    Linha("usuario_alteracao", "Usuário Alteração"),
    Linha("data_alteracao", "Data Alteração"),
};

// This tax has two rates and a presumed credit in place of the single rate of IPI. FormShow names
// the same three columns for the two-decimal format, so a rate added here needs adding there too.
const QList<platform::GridColumn> kLinhasPISCOFINS = {
    Linha("id_parametro_imp_ent_piscofins", "Código Regra"),
    Linha("sequencial_categoria_entrada", "Código Categoria"),
    Linha("descricao_categoria_entrada", "Categoria"),
    Linha("id_entidade", "Fornecedor"),
    Linha("cgc", "CNPJ"),
    Linha("razao_social", "Razão Social"),
    Oculta("enquadramento_estabelecimento"),
    Linha("descricao_enquadramento", "Enquadramento"),
    Oculta("id_classificacao_fiscal"),
    Linha("codigo_ncm", "NCM"),
    Linha("data_inicial", "Data Inicial"),
    Linha("data_final", "Data Final"),
    Linha("codigo_base_credito", "Base de Crédito"),
    Linha("codigo_tipo_credito", "Tipo de Crédito"),
    Linha("codigo_situacao_tributaria", "CST"),
    Linha("aliquota_pis", "Alíquota PIS"),
    Linha("aliquota_cofins", "Alíquota COFINS"),
    Linha("credito_presumido", "Crédito Presumido"),
    Linha("usuario_criacao", "Usuário Criação"),
    Linha("data_criacao", "Data Criação"),
    Linha("usuario_alteracao", "Usuário Alteração"),
    Linha("data_alteracao", "Data Alteração"),
};

// One figure for the three grids, so that they are laid out alike side by side.
constexpr int kLarguraRotulos = 136;

// The query reopened on one rule, with its display formats: dates with the hour, the rates
// with two decimals.
void Abre(platform::Query& q, double id, const QStringList& taxas)
{
    // The window is reused, so the query may still be open on the rule of the previous showing. It
    // is closed first, and the new id takes effect with the open that follows the bind.
    q.close();
    q.bind(QStringLiteral("id_parametro"), id);
    q.open();
    // These four date columns are in all three statements, which is why they are fixed here while
    // the rates, which differ by tax, come from the caller.
    for (const QString& campo : {u"data_inicial"_s, u"data_final"_s, u"data_criacao"_s, u"data_alteracao"_s})
        q.field(campo).displayFormat = QStringLiteral("dd/mm/yyyy hh:mm");
    for (const QString& campo : taxas) q.field(campo).displayFormat = QStringLiteral("#,0.00");
}

} // namespace

// The ICMS and PIS/COFINS texts hold accented literals such as 'Operador Logístico', so they are
// decoded as UTF-8. The constructor gives its queries these same strings, so what a caller reads
// here is what the window runs.
QString SqlRegraICMS() { return QString::fromUtf8(kSqlICMS); }
QString SqlRegraIPI() { return QString::fromUtf8(kSqlIPI); }
QString SqlRegraPISCOFINS() { return QString::fromUtf8(kSqlPISCOFINS); }

// Integer division drops the fraction: a width of 1008 gives 908 / 3 = 302. Below 100 the result
// can be negative, for example 40 gives -20, so resizeEvent raises it to 0 before using it.
int LarguraGrupoRegras(int larguraJanela) { return (larguraJanela - 100) / 3; }

// The order matters: queries first, then the sources that point to them, then the grids that point
// to the sources. Nothing is opened here, because the ids are still 0. frame::DataModule_Library
// must already exist, as the address of its database is taken.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TF_Nota_Entrada_Detalhe_Item_RegrasImposto(QWidget* parent)
    : TF_Single_Form(parent)
{
    using platform::Arrange;
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_RegrasImposto"));
    setWindowTitle(QStringLiteral("Regras de Impostos de Entrada"));
    // The new flags are added to those the base form has set, not put in their place. Qt hides a
    // visible widget when its flags change, so this belongs here, before the first show.
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint);
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_ICMS = ui.query("Q_ICMS", SqlRegraICMS());
    Q_IPI = ui.query("Q_IPI", SqlRegraIPI());
    Q_PISCOFINS = ui.query("Q_PISCOFINS", SqlRegraPISCOFINS());
    DS_ICMS = ui.source("DS_ICMS", Q_ICMS);
    DS_IPI = ui.source("DS_IPI", Q_IPI);
    DS_PISCOFINS = ui.source("DS_PISCOFINS", Q_PISCOFINS);

    // The groups stand side by side in the order they are created: ICMS, IPI, PIS/COFINS.
    platform::Area corpo = ui.area(Corpo, Arrange::Row);
    platform::Area icms = corpo.group("GroupBoxICMS", " ICMS ", Arrange::Column);
    cxDBVerticalGridICMS = icms.grid("cxDBVerticalGridICMS", DS_ICMS, kLinhasICMS);
    platform::Area ipi = corpo.group("GroupBoxIPI", " IPI ", Arrange::Column);
    cxDBVerticalGridIPI = ipi.grid("cxDBVerticalGridIPI", DS_IPI, kLinhasIPI);
    platform::Area piscofins = corpo.group("GroupBoxPISCOFINS", " PIS/COFINS ", Arrange::Column);
    cxDBVerticalGridPISCOFINS = piscofins.grid("cxDBVerticalGridPISCOFINS", DS_PISCOFINS, kLinhasPISCOFINS);
    // Until these assignments the three members are null, which resizeEvent allows for.
    GroupBoxICMS = icms.as<QGroupBox>();
    GroupBoxIPI = ipi.as<QGroupBox>();
    GroupBoxPISCOFINS = piscofins.as<QGroupBox>();
    // Clearing the explicit minimum width keeps a grid from holding its box wide when the window
    // is narrowed.
    for (platform::DBGrid* grade : {cxDBVerticalGridICMS, cxDBVerticalGridIPI, cxDBVerticalGridPISCOFINS}) {
        grade->setRecordView(kLarguraRotulos);
        grade->setMinimumWidth(0);
    }
    // The boxes ask for all the room there is and stop at the maximum set in resizeEvent. At a
    // width of 1008 they take at most 3 x 302 = 906, which leaves 102 for margins and gaps.
    for (QGroupBox* grupo : {GroupBoxICMS, GroupBoxIPI, GroupBoxPISCOFINS})
        grupo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // 1008 x 561 of client area; centred on the screen when shown.
    resize(1008, 561);
}

// The rules are read again at each showing, so a change made to a rule since the last one appears.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow()
{
    // The available geometry leaves out taskbars and docks. On an available area of 1920 x 1040 at
    // the origin, a 1008 x 561 window goes to 959 - 503 = 456 and 519 - 280 = 239. Without a
    // screen the position is left as it is.
    if (QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
    Abre(*Q_ICMS, vID_ParametroICMS,
         {u"aliquota"_s, u"aliquota_reducao"_s, u"perc_st_interno"_s, u"perc_st_mva"_s, u"perc_st_reducao"_s,
          u"aliquota_diferimento"_s, u"aliquota_diferencial"_s, u"aliquota_origem"_s, u"aliquota_icms_interno"_s});
    Abre(*Q_IPI, vID_ParametroIPI, {u"aliquota"_s});
    Abre(*Q_PISCOFINS, vID_ParametroPISCOFINS, {u"aliquota_pis"_s, u"aliquota_cofins"_s, u"credito_presumido"_s});
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::resizeEvent(QResizeEvent* event)
{
    TF_Single_Form::resizeEvent(event);
    // The widest the boxes may be, which they take: a fixed width would hold the window at its
    // last size when it is made narrower.
    const int largura = qMax(0, LarguraGrupoRegras(width()));
    // A resize can arrive while the constructor is still running, before the boxes exist, hence
    // the null test.
    for (QGroupBox* grupo : {GroupBoxICMS, GroupBoxIPI, GroupBoxPISCOFINS})
        if (grupo) grupo->setMaximumWidth(largura);
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI,
                                                           double ID_ParametroPISCOFINS)
{
    // The ids go in before exec because FormShow reads them while the window is being shown. They
    // stay in the shared instance afterwards, until the next call overwrites all three.
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto* tela = CriaRegrasImposto();
    tela->vID_ParametroICMS = ID_ParametroICMS;
    tela->vID_ParametroIPI = ID_ParametroIPI;
    tela->vID_ParametroPISCOFINS = ID_ParametroPISCOFINS;
    platform::Dialogs::exec(*tela);
    tela->close();
}

TF_Nota_Entrada_Detalhe_Item_RegrasImposto* CriaRegrasImposto()
{
    // The window is created without a parent, so no other widget destroys it along with itself.
    // Callers get a pointer to the shared object and do not own it.
    if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto)
        F_Nota_Entrada_Detalhe_Item_RegrasImposto = new TF_Nota_Entrada_Detalhe_Item_RegrasImposto;
    return F_Nota_Entrada_Detalhe_Item_RegrasImposto;
}

// Deleting a null pointer does nothing, so this may be called when the window was never created,
// or twice. The QPointer clears itself, and a later CriaRegrasImposto would build a new window.
void LiberaRegrasImposto() { delete F_Nota_Entrada_Detalhe_Item_RegrasImposto.data(); }

} // namespace tulva::entry_notes::tax_rules
