// The item window's rate differential, DIFAL split and injunction deduction: the handlers gather
// the row, the note and the form of calculation, ask DifalItem's functions and write what they
// answer.
#include "entry_notes/items/DifalItem.h"
#include "entry_notes/items/AberturaItem.h"
#include "entry_notes/items/ChecagemImpostoItem.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include "frame/Controles.h"
#include "frame/Cores.h"

#include <QCheckBox>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

bool LinhaEmEdicao(const platform::Query* q)
{
    return q && q->editing();
}

Currency Valor(const QVariant& v) { return Currency::fromVariant(v); }

// The control can take the focus: enabled and shown (a read-only edit can).
bool PodeFocar(const QWidget* w) { return w && w->isEnabled() && w->isVisible(); }

} // namespace

QString TF_Nota_Entrada_Detalhe_Item_Novo::FormaDifalDoItem(bool& consultada)
{
    const FormaDifal f = FormaCalculoDifal(detalhe_.FlagsItens().solicita_boletim_ocorrencia == 1,
                                           valorItem("FORMA_CALCULO_DIFAL").toString(), [this] {
        ConsultaFormaDifal c;
        c.situacao = valorItem("CODIGO_SITUACAO_TRIBUTARIA").toString();
        c.ufOrigem = valorNota("UF_CLIENTE_FORNECEDOR").toString();
        c.ufDestino = valorNota("UF_EMPRESA").toString();
        c.dataEntrada = valorNota("DATA_ENTRADA").toDate();
        c.cfop = valorItem("CODIGO_NATUREZA_OPERACAO");
        c.classificacaoFiscal = valorItem("ID_CLASSIFICACAO_FISCAL");
        c.enquadramentoEstabelecimento = valorNota("ENQUADRAMENTO");
        c.naturezaEstabelecimento = valorNota("NATUREZA_ESTABELECIMENTO").toInt();
        c.categoria = valorNota("SEQUENCIAL_CATEGORIA_ENTRADA").toInt();
        c.material = valorItem("CODIGO_MATERIAL");
        c.fornecedor = valorNota("CODIGO_FORNECEDOR");
        return BuscaFormaCalculoDifal(MainTable->database()->connection(), c);
    });
    consultada = f.consultada;
    return f.forma;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DiferencialAliquotaSobre(const QVariant& baseIcms)
{
    // Only a row being typed takes the differential: an exit that runs after the item's post
    // (the focused edit left as the window closes) finds the row stored and writes nothing.
    if (!LinhaEmEdicao(MainTable)) return;
    bool consultada = false;
    const QString forma = FormaDifalDoItem(consultada);
    if (consultada) colocaCampo("FORMA_CALCULO_DIFAL", forma);
    if (Valor(valorItem("VALOR_MERCADORIA")) <= Currency()) return;
    EntradaDifal e;
    e.forma = forma;
    e.valorMercadoria = baseIcms;
    e.diferencial = valorItem("DIFERENCIAL_ALIQUOTA");
    e.aliquotaOrigem = valorItem("ALIQUOTA_ESTADO_ORIGEM");
    e.aliquotaInterna = valorItem("ALIQUOTA_ICMS_INTERNO");
    // The release box is bound to LIBERA_BASE_DIF_ALIQUOTA: 1 passes the typed base.
    e.liberaBase = valorItem("LIBERA_BASE_DIF_ALIQUOTA").toInt() == 1 ? 1 : 0;
    e.baseDigitada = valorItem("BASE_DIFERENCIAL_ALIQUOTA");
    const Difal d = CalculaDifal(MainTable->database()->connection(), e);
    colocaCampo("VALOR_DIFERENCIAL_ALIQUOTA", d.valor);
    colocaCampo("BASE_DIFERENCIAL_ALIQUOTA", d.base);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::calculaDiferencialAliquota()
{
    DiferencialAliquotaSobre(valorItem("BASE_CALCULO_ICMS"));
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaDifalNoItem() const
{
    return RecalculaDiferencial(valorNota("SITUACAO").toString(), LinhaEmEdicao(MainTable), valorItem("CODIGO_MATERIAL"),
                                valorItem("ID_CLASSIFICACAO_FISCAL"), valorItem("CODIGO_NATUREZA_OPERACAO"),
                                valorItem("CODIGO_SITUACAO_TRIBUTARIA"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::recalculaDifalItem()
{
    if (RecalculaDifalNoItem()) calculaDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::recalculaDifalItem(ValoresItem& v)
{
    // In the situation run: the ICMS base it has just computed, not yet written to the row.
    if (RecalculaDifalNoItem()) DiferencialAliquotaSobre(QVariant::fromValue(v.baseIcms.toDouble()));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::deduzBasePisCofinsLiminar(ValoresItem& v, Currency mercadoria, Currency despesas,
                                                                   Currency desconto, Currency frete)
{
    platform::Connection& banco = MainTable->database()->connection();
    const int liminar = LiminarExcluiIcmsBasePis(banco, valorNota("CODIGO_FORNECEDOR"));
    if (liminar != 1) return;
    const auto marcado = [this](const char* c) { return valorItem(c).toInt() == 1; };
    const DeducaoPisCofins daSituacao{marcado("DEDUZ_ICMS_BASE_PIS"), marcado("DEDUZ_ICMS_BASE_COFINS"),
                                      marcado("DEDUZ_FECP_BASE_PIS"), marcado("DEDUZ_FECP_BASE_COFINS")};
    const bool excecao = marcado("POSSUI_EXCECAO_BASE_PIS_COFINS");
    const DeducaoPisCofins flags = FlagsDeducaoPisCofins(
        excecao, daSituacao, excecao ? std::nullopt : LeDeducaoEmpresa(banco, valorNota("CODIGO_EMPRESA")));
    const std::optional<BasesPisCofins> b = DeduzBasePisCofinsLiminar(
        liminar, flags, frete, desconto, despesas, mercadoria, v.valorIcmsDestacado, Valor(valorItem("DIFAL_VALOR_COMBATE_POBREZA")));
    if (!b) return;
    v.basePis = b->pis;
    v.baseCofins = b->cofins;
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::calculaDifalPartilha()
{
    if (!LinhaEmEdicao(MainTable)) return false;
    bool consultada = false;
    const QString forma = FormaDifalDoItem(consultada);
    // The form is written back however the split ends.
    struct Grava {
        TF_Nota_Entrada_Detalhe_Item_Novo* janela;
        const QString& forma;
        ~Grava() { janela->colocaCampo("FORMA_CALCULO_DIFAL", forma); }
    } grava{this, forma};
    EntradaPartilha e;
    e.forma = forma;
    e.percentualPartilha = valorItem("DIFAL_PERCENTUAL_PARTILHA");
    e.percentualPobreza = valorItem("DIFAL_PERCENTUAL_POBREZA");
    e.aliquotaDestino = Valor(valorItem("DIFAL_ALIQUOTA_ICMS_DESTINO"));
    e.aliquotaInterestadual = Valor(valorItem("DIFAL_ALIQUOTA_INTERESTADUAL"));
    e.reducaoDestino = Valor(valorItem("DIFAL_ALIQUOTA_REDUCAO_DESTINO"));
    e.baseIcms = Valor(valorItem("BASE_CALCULO_ICMS"));
    e.valorMercadoria = Valor(valorItem("VALOR_MERCADORIA"));
    platform::Connection& banco = MainTable->database()->connection();
    const ResultadoPartilha r = CalculaDifalPartilha(e, [&banco, this](const EntradaPartilha& p) {
        EntradaDifal d;
        d.forma = p.forma;
        d.valorMercadoria = valorItem("BASE_CALCULO_ICMS");
        d.diferencial = DiferencialAliquota(banco, p.aliquotaDestino.toDouble(), p.aliquotaInterestadual.toDouble());
        d.aliquotaOrigem = p.aliquotaInterestadual.toDouble();
        d.aliquotaInterna = p.aliquotaDestino.toDouble();
        const double h = CalculaBaseDifAliquota(banco, d);
        const double t = CalculaValorDifAliquota(banco, d, h);
        return BaseValorDifal{Currency::fromDouble(h), Currency::fromDouble(t)};
    });
    colocaCampo("DIFAL_PERCENTUAL_PARTILHA", r.percentualPartilha.toDouble());
    colocaCampo("DIFAL_PERCENTUAL_POBREZA", r.percentualPobreza.toDouble());
    if (r.alteraResultados) {
        colocaCampo("DIFAL_BASE_ICMS_DESTINO", r.baseDestino.toDouble());
        colocaCampo("DIFAL_VALOR_ICMS_INICIO", r.valorInicio.toDouble());
        colocaCampo("DIFAL_VALOR_ICMS_DESTINO", r.valorDestino.toDouble());
        colocaCampo("DIFAL_VALOR_COMBATE_POBREZA", r.valorPobreza.toDouble());
    }
    if (r.avisoAliquota) platform::Messages::padrao(QString::fromUtf8(kAvisoAliquotaTermino), QMessageBox::Warning);
    return true;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnCalculoDifalClick()
{
    // A closed or cancelled note (or one awaiting analysis or denied) takes no edit: "Calcular"
    // leaves its split as stored, as the exit handlers leave its differential.
    if (SituacaoFechada(valorNota("SITUACAO").toString())) return;
    if (!calculaDifalPartilha()) return;
    AtualizaLiminarDifal();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtDifaValorCombatePobrezaExit()
{
    // The same refresh as after "Calcular", and likewise nothing on a note no edit may change.
    if (SituacaoFechada(valorNota("SITUACAO").toString())) return;
    AtualizaLiminarDifal();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaLiminarDifal()
{
    if (LiminarExcluiIcmsBasePis(MainTable->database()->connection(), valorNota("CODIGO_FORNECEDOR")) == 1
        && Valor(valorItem("VALOR_ICMS_DESTACADO_NFE")) > Currency()) {
        AtualizacoesSituacao a;
        a.basePisCofins = true;
        a.valorPis = !chkLiberadoPIS->isChecked();
        a.valorCofins = !chkLiberadoCOFINS->isChecked();
        verifica_situacao(valorItem("CODIGO_SITUACAO_TRIBUTARIA").toString(), valorItem("SITUACAO_TRIBUTARIA_IPI").toString(),
                          valorItem("SITUACAO_TRIBUTARIA_PIS").toString(), false, a);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaAbaDifal(platform::Area& aba, platform::DataSource* fonte)
{
    const auto edit = [&](const char* nome, const char* coluna, const char* titulo) {
        return aba.edit(QString::fromLatin1(nome), platform::Bound{fonte, QString::fromLatin1(coluna)}, QString::fromUtf8(titulo));
    };
    edtDifaBaseCalcUFTermino = edit("edtDifaBaseCalcUFTermino", "DIFAL_BASE_ICMS_DESTINO", "Base Calc. UF Término");
    edtDifaAliquotaUFDestino = edit("edtDifaAliquotaUFDestino", "DIFAL_ALIQUOTA_ICMS_DESTINO", "Alíquota UF Término");
    edtDifaPercentualPartilha = edit("edtDifaPercentualPartilha", "DIFAL_PERCENTUAL_PARTILHA", "Percentual Partilha");
    edtAliquotaReducaoUfDest = edit("edtAliquotaReducaoUfDest", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "Alíq. Redução UF Término");
    edtDifaAliquotaInterEstadual = edit("edtDifaAliquotaInterEstadual", "DIFAL_ALIQUOTA_INTERESTADUAL", "Alíquota InterEstadual");
    edtDifaValorICMSInicio = edit("edtDifaValorICMSInicio", "DIFAL_VALOR_ICMS_INICIO", "Valor ICMS Início");
    edtDifaValorICMSDestino = edit("edtDifaValorICMSDestino", "DIFAL_VALOR_ICMS_DESTINO", "Valor ICMS Término");
    edtDifaPercentualPobreza = edit("edtDifaPercentualPobreza", "DIFAL_PERCENTUAL_POBREZA", "% Combate Pobreza");
    edtDifaValorCombatePobreza = edit("edtDifaValorCombatePobreza", "DIFAL_VALOR_COMBATE_POBREZA", "Valor Combate Pobreza");
    btnCalculoDifal = aba.button(u"btnCalculoDifal"_s, u"Calcular"_s);
    connect(btnCalculoDifal, &QPushButton::clicked, this, [this] { btnCalculoDifalClick(); });
    edtDifaValorCombatePobreza->onExit = [this](QWidget&) { edtDifaValorCombatePobrezaExit(); };
    // The tab's showing is its becoming the tax pages' current one.
    platform::Connect(PageControl4, &QTabWidget::currentChanged, this, [this] {
        if (PageControl4->currentWidget() == tbDifal) tbDifalShow();
    });
}

void TF_Nota_Entrada_Detalhe_Item_Novo::tbDifalShow()
{
    if (PodeFocar(edtDifaBaseCalcUFTermino)) edtDifaBaseCalcUFTermino->setFocus(Qt::OtherFocusReason);
}

// ---- the group "Diferencial de Alíquota"

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaGrupoDiferencial(platform::Area& icms, platform::DataSource* fonte,
                                                               const platform::Place& lugar)
{
    // Two rows, each edit taking its share of the row: the three rates, then the base with its
    // box and the value.
    platform::Area g = icms.group(u"GBDiferencialAliquota"_s, u"Diferencial de Alíquota"_s, platform::Arrange::Column, lugar);
    g.layout()->setContentsMargins(6, 0, 6, 2);
    g.layout()->setSpacing(1);
    platform::Area taxas = g.nested(platform::Arrange::Row);
    platform::Area base = g.nested(platform::Arrange::Row);
    const auto edit = [fonte](platform::Area& a, const char* nome, const char* coluna, const char* titulo) {
        return a.edit(QString::fromLatin1(nome), platform::Bound{fonte, QString::fromLatin1(coluna)}, QString::fromUtf8(titulo),
                      platform::grow());
    };
    DBEdit37 = edit(taxas, "DBEdit37", "ALIQUOTA_ICMS_INTERNO", "Aliq. ICMS Interno");
    Edt_AliquotaEstadoOrigem = edit(taxas, "Edt_AliquotaEstadoOrigem", "ALIQUOTA_ESTADO_ORIGEM", "Alíquota Origem");
    DBEdit45 = edit(taxas, "DBEdit45", "DIFERENCIAL_ALIQUOTA", "Diferencial");
    DBEditBASEDIFERENCIAL = edit(base, "DBEditBASEDIFERENCIAL", "BASE_DIFERENCIAL_ALIQUOTA", "Base Cálculo");
    CKLIBERABASEDIF = base.checkBox(u"CKLIBERABASEDIF"_s, platform::Bound{fonte, u"LIBERA_BASE_DIF_ALIQUOTA"_s}, {});
    CKLIBERABASEDIF->valueChecked = 1;
    CKLIBERABASEDIF->valueUnchecked = 0;
    CKLIBERABASEDIF->setToolTip(u"Alterar o valor da base de cálculo diferencial aliquota"_s);
    Edt_ValorDiferencialAliquota = edit(base, "Edt_ValorDiferencialAliquota", "VALOR_DIFERENCIAL_ALIQUOTA", "Valor Dif. Alíquota");
    // The base and its box stay closed until a situation run finds an out-of-state CFOP.
    DBEditBASEDIFERENCIAL->setEnabled(false);
    CKLIBERABASEDIF->setEnabled(false);
    PintaBaseDiferencial();
    DBEdit37->onEnter = [this](QWidget&) { DBEdit37Enter(); };
    DBEdit37->onExit = [this](QWidget&) { DBEdit37Exit(); };
    DBEditBASEDIFERENCIAL->onExit = [this](QWidget&) { DBEditBASEDIFERENCIALExit(); };
    platform::Connect(CKLIBERABASEDIF, &QCheckBox::clicked, this, [this] { CKLIBERABASEDIFClick(); });
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Enter()
{
    estado_.aliqIcmsInterno.antigo = valorItem("ALIQUOTA_ICMS_INTERNO").toDouble();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Exit()
{
    estado_.aliqIcmsInterno.novo = valorItem("ALIQUOTA_ICMS_INTERNO").toDouble();
    if (estado_.aliqIcmsInterno.novo == estado_.aliqIcmsInterno.antigo) return;
    AtualizaDiferencialAliquota();
    recalculaDifalItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBASEDIFERENCIALExit()
{
    AtualizaDiferencialAliquota();
    recalculaDifalItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CKLIBERABASEDIFClick()
{
    if (!LinhaEmEdicao(MainTable)) return;
    // Unchecked, the typed base gives way to the computed one at once.
    if (!CKLIBERABASEDIF->isChecked() && PodeFocar(DBEditBASEDIFERENCIAL)) calculaDiferencialAliquota();
    PintaBaseDiferencial();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PintaBaseDiferencial()
{
    const std::optional<EstadoLiberado> e = HabilitaCampoLiberado(CKLIBERABASEDIF->isChecked());
    DBEditBASEDIFERENCIAL->setReadOnly(e->somenteLeitura);
    frame::PintaAparencia(DBEditBASEDIFERENCIAL, frame::AparenciaLiberado(e->destacado));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreDiferencialAliquota()
{
    // In the grey of a closed edit, and disabled.
    frame::HabilitaCampo(Edt_ValorDiferencialAliquota, false);
    Edt_ValorDiferencialAliquota->setEnabled(false);
    AtualizaDiferencialAliquota();
}

} // namespace tulva::entry_notes::items
