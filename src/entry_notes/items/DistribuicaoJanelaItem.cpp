// "Detalhes Item Entrada": the stock room, the direct application, the note checks the value and
// distribution handlers call, and the item's distribution lines.
#include "entry_notes/items/AlmoxarifadoItem.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"

#include "frame/Recusa.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

// The stock rooms of the company holding active stock of the material.
const char* const kSqlPesquisaAlmoxarifado = R"(
    SELECT /*PRG #1755*/ a.nome AS "Nome", a.codigo_almoxarifado AS "Código"
      FROM tulva_mat.v_almoxarifado a
     WHERE a.codigo_empresa = CAST(:empresa AS numeric)
       AND EXISTS (SELECT 1 FROM tulva_mat.estoque e
                    WHERE e.codigo_almoxarifado = a.codigo_almoxarifado AND e.codigo_material = CAST(:material AS numeric)
                      AND e.ativo = '1')
     ORDER BY a.nome)";

const char* const kSqlMaterialAplicacao = R"(
    SELECT /*PRG #1755*/ m.tipo_material, COALESCE(m.aplicacao_direta, 0) AS aplicacao_direta
      FROM tulva_mat.material m
     WHERE m.codigo_material = CAST(:material AS numeric))";

const char* const kSqlOrdemCompraMaterial = R"(
    SELECT /*PRG #1755*/ count(*)
      FROM tulva_mat.v_ordem_compra_entregue o
      JOIN tulva_mat.item_compra ic ON ic.numero_ordem_compra = o.numero_ordem_compra AND ic.ano_ordem_compra = o.ano_ordem_compra
     WHERE o.sequencial_nota_entrada = CAST(:nota AS numeric) AND ic.aprovado = 1
       AND ic.codigo_material = CAST(:material AS numeric))";

const char* const kSqlPesquisaTabelaRateio = R"(
    SELECT /*PRG #1755*/ t.id_tabela_rateio AS "Tabela", t.descricao AS "Descrição"
      FROM tulva_ger.tabela_rateio t
     ORDER BY t.descricao)";

bool Habilitavel(QWidget* w) { return w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus; }

void Liga(QWidget* w, bool liga)
{
    if (!w) return;
    w->setEnabled(liga);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, liga ? QColor(Qt::white) : QColor(240, 240, 240));
    w->setPalette(p);
}

bool EditandoItem(const platform::Query* q)
{
    return q && (q->state() == platform::DatasetState::Edit || q->state() == platform::DatasetState::Insert);
}

} // namespace

// ---- the stock room

void TF_Nota_Entrada_Detalhe_Item_Novo::b_almoxarifadoClick()
{
    if (Habilitavel(DBEdit11)) DBEdit11->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal pesquisa(this);
    pesquisa.Query->setSql(QString::fromUtf8(kSqlPesquisaAlmoxarifado));
    pesquisa.Query->bind(u"empresa"_s, valorNota("CODIGO_EMPRESA")).bind(u"material"_s, valorItem("CODIGO_MATERIAL"));
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = false;
    QVariant escolhido;
    pesquisa.Open(escolhido);
    if (platform::isNull(escolhido)) return;
    if (!EditandoItem(MainTable)) MainTable->edit();
    colocaCampo("CODIGO_ALMOXARIFADO", escolhido);
    DBEdit11Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11Exit()
{
    if (!MainTable || !MainTable->active() || !DBEdit11->isEnabled() || DBEdit11->isReadOnly()) return;
    const QVariant empresa = itemNovo() ? valorNota("CODIGO_EMPRESA") : valorItem("CODIGO_EMPRESA");
    const double almoxarifado = valorItem("CODIGO_ALMOXARIFADO").toDouble();
    QString nome;
    if (almoxarifado > 0) {
        nome = detalhe_.ValidaAlmoxarifado(almoxarifado, empresa.toDouble(), valorItem("CODIGO_MATERIAL").toDouble());
        if (nome.isEmpty()) throw platform::Abort();
    }
    if (!EditandoItem(MainTable)) MainTable->edit();
    colocaCampo("NOME_ALMOXARIFADO", nome);
}

// ---- the direct application

bool TF_Nota_Entrada_Detalhe_Item_Novo::ExisteOrdemCompraMaterial(double material, double nota)
{
    return MainTable->database()->connection()
               .scalar(QString::fromUtf8(kSqlOrdemCompraMaterial), {{u"nota"_s, nota}, {u"material"_s, material}})
               .toInt()
           > 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaAplicacaoDireta()
{
    if (!MainTable || !MainTable->active()) return;
    const QVariant codigo = valorItem("CODIGO_MATERIAL");
    std::optional<MaterialAplicacao> material;
    if (!platform::isNull(codigo) && !codigo.toString().trimmed().isEmpty()) {
        const platform::Result r =
            MainTable->database()->connection().exec(QString::fromUtf8(kSqlMaterialAplicacao), {{u"material"_s, codigo}});
        if (r.rowCount() > 0) {
            material = MaterialAplicacao{r.value(0, 0).toString(), r.value(0, 1).toInt(), false};
            // The purchase orders matter only to a material ("M").
            if (material->tipoMaterial == u"M")
                material->existeOrdemCompra = ExisteOrdemCompraMaterial(codigo.toDouble(), valorNota("SEQUENCIAL_NOTA_ENTRADA").toDouble());
        }
    }
    const DecisaoAplicacaoDireta d = DecideAplicacaoDireta(material, cbTipoAplicacao->isChecked(), EditandoItem(MainTable));
    if (d.recusa) {
        if (EditandoItem(MainTable)) colocaCampo("APLICACAO_DIRETA", 0);
        cbTipoAplicacao->setChecked(false);
        frame::MostraRecusa(this, *d.recusa);
    }
    if (d.marca) colocaCampo("APLICACAO_DIRETA", 1);
    if (d.habilitada) cbTipoAplicacao->setEnabled(*d.habilitada);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbTipoAplicacaoClick()
{
    if (!MainTable || !MainTable->active()) return;
    SituacaoAplicacao s;
    s.marcada = cbTipoAplicacao->isChecked();
    s.possuiLinhas = Q_Objeto_Custo_Empenho->active() && !Q_Objeto_Custo_Empenho->isEmpty();
    s.visivel = isVisible();
    s.novo = estado_.novo;
    s.objetoCustoCategoria = Q_Categoria->isEmpty() ? 0 : Q_Categoria->field(u"OBJETO_CUSTO_ITEM_NOTA_ENTRADA"_s).asInteger();
    const DecisaoTipoAplicacao d = DecideTipoAplicacao(s);
    if (d.recusa) {
        if (EditandoItem(MainTable)) colocaCampo("APLICACAO_DIRETA", 1);
        cbTipoAplicacao->setChecked(true);
        frame::MostraRecusa(this, *d.recusa);
    }
    if (!d.verifica) return;
    VerificaAplicacaoDireta();
    const int aba = PageControl1->indexOf(TabSheet2);
    PageControl1->setTabVisible(aba, d.mostraAba);
    if (d.mostraAba) TabSheet2Show();
    if (s.objetoCustoCategoria == 0) Liga(DBMemo1, d.detalhes);
    if (d.apagaLinhas) {
        // The lines go with the item's save, in its unit: a refused or dropped save keeps them.
        // They are keyed by note, material and stock room, so two items of one material in one
        // stock room share them (the lines have no item key).
        distribuicaoApagada_ = ChaveDistribuicao{valorNota("SEQUENCIAL_NOTA_ENTRADA"), valorItem("CODIGO_MATERIAL"),
                                                 valorItem("CODIGO_ALMOXARIFADO")};
    }
    AjustaForm();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ApagaDistribuicaoPendente()
{
    if (!distribuicaoApagada_) return;
    // Still cleared at the save: the lines given up go; checked again, they stay.
    if (valorItem("APLICACAO_DIRETA").toInt() != 1)
        MainTable->database()->connection().execute(
            uR"(DELETE /*PRG #1755*/ FROM tulva_mat.objeto_custo_item_entrada
                 WHERE sequencial_nota_entrada = CAST(:nota AS numeric) AND codigo_material = CAST(:material AS numeric)
                   AND codigo_almoxarifado IS NOT DISTINCT FROM CAST(:almoxarifado AS numeric))"_s,
            {{u"nota"_s, distribuicaoApagada_->nota},
             {u"material"_s, distribuicaoApagada_->material},
             {u"almoxarifado"_s, distribuicaoApagada_->almoxarifado}});
}

// ---- the note checks

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaNotaAlmoxarifado()
{
    Q_ValidaNotaAlmoxarifado->close();
    Q_ValidaNotaAlmoxarifado->bind(u"CODIGO_EMPRESA"_s, valorNota("CODIGO_EMPRESA"))
        .bind(u"ENTIDADE"_s, valorNota("CODIGO_FORNECEDOR"))
        .bind(u"NOTA_ENTRADA"_s, valorNota("NOTA_ENTRADA"))
        .bind(u"SERIE"_s, valorNota("SERIE"))
        .open();
    QList<RecepcaoAlmoxarifado> linhas;
    for (Q_ValidaNotaAlmoxarifado->first(); !Q_ValidaNotaAlmoxarifado->eof(); Q_ValidaNotaAlmoxarifado->next()) {
        const auto v = [this](const char* c) { return Q_ValidaNotaAlmoxarifado->field(QString::fromLatin1(c)).value(); };
        linhas.append({v("CODIGO_MATERIAL"), v("ALMOXARIFADO_RECEPCAO"), v("NOME_ALMOXARIFADO").toString(),
                       v("NOTA_ENTRADA").toString(), v("SERIE").toString(), v("DATA_EMISSAO").toDate()});
    }
    const auto recusa = ConfereNotaAlmoxarifado(linhas, valorItem("CODIGO_MATERIAL"), valorItem("CODIGO_ALMOXARIFADO"),
                                                DBEdit11->text(), DBEditNomeAlmoxarifado->text());
    if (recusa) frame::MostraRecusa(this, *recusa);
    return true;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada()
{
    if (detalhe_.FlagsItens().FsolicitarBoletimOcorrencia != 1) return;
    const bool boletim = detalhe_.PossuiBoletim();
    if (boletim)
        platform::Messages::advertencia(u"Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na "
                                        u"Nota de Entrada "_s);
    for (QWidget* e : {static_cast<QWidget*>(DBEdit13), static_cast<QWidget*>(DBEdit3), static_cast<QWidget*>(DBEdit14)})
        e->setEnabled(!boletim);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton1Click()
{
    Edit2->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaTabelaRateio), 1, escolhido, frame::pgWordSearch, 1, 2);
    if (platform::isNull(escolhido)) return;
    Edit2->setText(escolhido.toString());
}

} // namespace tulva::entry_notes::items
