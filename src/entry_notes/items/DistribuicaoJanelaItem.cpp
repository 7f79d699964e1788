// "Detalhes Item Entrada": the stock room, the direct application, the note checks the value and
// distribution handlers call, and the item's distribution lines.
#include "entry_notes/items/AlmoxarifadoItem.h"
#include "entry_notes/items/DistribuicaoItem.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "frame/ContaContabil.h"
#include "platform/DataSource.h"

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
#include <QScopeGuard>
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

// The item's lines (by note, material and stock room: the lines have no item key). The
// commitment is joined outer: a line whose commitment was deleted is still listed, so it can be
// removed (it used to be hidden while the balance counted it).
const char* const kSqlObjetoCustoEmpenho = R"(
    SELECT /*PRG #1755*/ o.id_objeto_custo_item_entrada, o.sequencial_nota_entrada, o.codigo_material, o.codigo_almoxarifado,
           o.codigo_empenho, e.descricao AS descricao_empenho, o.codigo_objeto_custo, oc.descricao AS descricao_objeto_custo,
           o.valor, o.id_bem, b.codigo_bem, b.descricao AS descricao_bem, o.quantidade_combustivel, o.km_atual,
           o.num_os_manutencao_industrial, o.num_os_frotas, o.quantidade_os_manutencao,
           COALESCE(o.num_os_frotas, o.num_os_manutencao_industrial) AS num_os_servico,
           left(COALESCE(to_char(osf.data_abertura, 'DD/MM/YYYY HH24:MI:SS'), osm.descricao_ordem_servico), 255) AS desc_ordem_servico
      FROM tulva_mat.objeto_custo_item_entrada o
      LEFT JOIN tulva_ger.empenho e ON e.codigo_empenho = o.codigo_empenho
      LEFT JOIN tulva_ger.objeto_custo oc ON oc.codigo_objeto_custo = o.codigo_objeto_custo
      LEFT JOIN tulva_fis.bem b ON b.id_bem = o.id_bem
      LEFT JOIN tulva_fro.ordem_servico osf ON osf.sequencial_ordem_servico = o.num_os_frotas
      LEFT JOIN tulva_man.ordem_servico osm ON osm.sequencial_ordem_servico = o.num_os_manutencao_industrial
     WHERE o.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND o.codigo_material = CAST(:MATERIAL AS numeric)
       AND o.codigo_almoxarifado IS NOT DISTINCT FROM CAST(:ALMOXARIFADO AS numeric)
     ORDER BY o.id_objeto_custo_item_entrada)";

const char* const kSqlViagemDespesa = R"(
    SELECT /*PRG #1755*/ d.id_cte_viagem, d.id_cte_viagem_despesa
      FROM tulva_fis.cte_viagem_despesa d
     WHERE d.id_objeto_custo_item_entrada = CAST(:id_objeto_custo_item_entrada AS numeric)
     ORDER BY d.id_cte_viagem_despesa)";

// The item's balance in one statement. VALOR_DISTRIBUIDO: every line of the material in the note,
// whatever its stock room. A_DISTRIBUIR: the item's total, expenses and freight less its share of
// the note's discount (none when the items carry discounts of their own), less what is distributed.
// An empty expense or freight counts as 0 (it used to make the whole balance 0, so an item typed
// without freight refused its second line); an item not stored yet has a balance of 0. VALOR_TOTAL
// is the item's total with its expenses.
const char* const kSqlTotalCusto = R"(
    WITH d AS (SELECT COALESCE(sum(o.valor), 0) AS valor_distribuido
                 FROM tulva_mat.objeto_custo_item_entrada o
                WHERE o.sequencial_nota_entrada = CAST(:NOTA_ENTRADA AS numeric) AND o.codigo_material = CAST(:MATERIAL AS numeric)),
         n AS (SELECT ne.descontos, COALESCE(ne.total_produtos, 0) + COALESCE(ne.valor_servico, 0) AS total
                 FROM tulva_mat.nota_entrada ne WHERE ne.sequencial_nota_entrada = CAST(:NOTA_ENTRADA AS numeric)),
         di AS (SELECT COALESCE(sum(COALESCE(x.valor_desconto_item, 0)), 0) + COALESCE(CAST(:VALOR_DESCONTO AS numeric), 0) > 0 AS presentes
                  FROM tulva_mat.item_entrada x
                 WHERE x.sequencial_nota_entrada = CAST(:NOTA_ENTRADA AS numeric)
                   AND x.sequencial_item_entrada IS DISTINCT FROM CAST(:ITEM AS numeric)),
         i AS (SELECT valor_total, COALESCE(despesas_acessorias, 0) AS despesas_acessorias, COALESCE(valor_frete, 0) AS valor_frete,
                      valor_mercadoria
                 FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = CAST(:ITEM AS numeric)),
         p AS (SELECT d.valor_distribuido, i.valor_total, i.despesas_acessorias, i.valor_frete, i.valor_mercadoria, n.descontos, n.total,
                      CASE WHEN di.presentes OR n.total = 0 OR COALESCE(n.descontos, 0) = 0 THEN 0
                           ELSE round(n.descontos * (i.valor_mercadoria * 100 / n.total) / 100, 2) END AS parcela,
                      CASE WHEN n.total <= 0 THEN 0 ELSE n.descontos * (i.valor_total * 100 / n.total) / 100 END AS parcela_total
                 FROM d CROSS JOIN n CROSS JOIN di LEFT JOIN i ON true)
    SELECT /*PRG #1755*/ valor_distribuido, valor_total + despesas_acessorias AS valor_total, valor_mercadoria,
           COALESCE(round(valor_total + despesas_acessorias + valor_frete - parcela, 2) - valor_distribuido, 0) AS a_distribuir,
           COALESCE(round(valor_total + despesas_acessorias + valor_frete - parcela_total, 2) - valor_distribuido, 0) AS a_distribuir_,
           valor_total + despesas_acessorias - parcela_total AS vlr_aux
      FROM p)";

// The service orders behind the note's purchase orders (0: every one).
const char* const kSqlVerificaOrdemServicoIndustrial = R"(
    SELECT /*PRG #1755*/ DISTINCT s.sequencial_ordem_servico
      FROM tulva_mat.v_ordem_compra_entregue o
      JOIN tulva_mat.processo_compra p ON p.sequencial_processo_compra = o.sequencial_processo_compra
      JOIN tulva_mat.solicitacao_compra s ON s.ano_processo = p.ano_processo AND s.numero_processo = p.numero_processo
     WHERE o.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) AND s.sequencial_ordem_servico IS NOT NULL
       AND (CAST(:sequencial_ordem_servico AS numeric) = 0 OR s.sequencial_ordem_servico = CAST(:sequencial_ordem_servico AS numeric))
     ORDER BY 1)";

// What the line checks read beside the account, in one statement: the other lines of the item
// (same stock room), the asset of the line's code, whether the first asset of its cost object is
// written off, and the service orders of the note's purchase orders.
const char* const kSqlLeiturasLinha = R"(
    SELECT /*PRG #1755*/
           (SELECT COALESCE(sum(o.valor), 0) FROM tulva_mat.objeto_custo_item_entrada o
             WHERE o.sequencial_nota_entrada = CAST(:nota AS numeric) AND o.codigo_material = CAST(:material AS numeric)
               AND o.codigo_almoxarifado IS NOT DISTINCT FROM CAST(:almoxarifado AS numeric)
               AND o.id_objeto_custo_item_entrada IS DISTINCT FROM CAST(:linha AS numeric)) AS outras_linhas,
           (SELECT b.id_bem FROM tulva_fis.bem b WHERE b.codigo_bem = CAST(:codigo_bem AS varchar) ORDER BY b.id_bem LIMIT 1) AS id_bem,
           (SELECT b.data_baixa FROM tulva_fis.bem b WHERE b.codigo_bem = CAST(:codigo_bem AS varchar) ORDER BY b.id_bem LIMIT 1) AS data_baixa,
           COALESCE((SELECT b.data_baixa IS NOT NULL FROM tulva_fis.bem b
                      WHERE b.codigo_objeto_custo = CAST(:objeto AS numeric) ORDER BY b.id_bem LIMIT 1), false) AS objeto_bem_baixado,
           (SELECT string_agg(DISTINCT s.sequencial_ordem_servico::text, ',')
              FROM tulva_mat.v_ordem_compra_entregue oc
              JOIN tulva_mat.processo_compra p ON p.sequencial_processo_compra = oc.sequencial_processo_compra
              JOIN tulva_mat.solicitacao_compra s ON s.ano_processo = p.ano_processo AND s.numero_processo = p.numero_processo
             WHERE oc.sequencial_nota_entrada = CAST(:nota AS numeric) AND s.sequencial_ordem_servico IS NOT NULL) AS ordens_nota)";

const char* const kSqlObjetosAtivosConta = R"(
    SELECT /*PRG #1755*/ c.codigo_objeto_custo
      FROM tulva_fis.conta_contabil_objeto_custo c
      JOIN tulva_ger.objeto_custo o ON o.codigo_objeto_custo = c.codigo_objeto_custo
     WHERE c.codigo_conta_contabil = CAST(:conta AS numeric) AND o.ativo = 1)";

// Only the parameters a statement has are bound.
void LigaPresentes(platform::Query& q, const platform::Params& valores)
{
    const QStringList nomes = q.paramNames();
    for (const platform::Param& p : valores.items())
        if (nomes.contains(p.name, Qt::CaseInsensitive)) q.bind(p.name, p.value);
}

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
    return q && q->editing();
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

// ---- the distribution lines

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaDistribuicao()
{
    Q_Objeto_Custo_Empenho->setSql(QString::fromUtf8(kSqlObjetoCustoEmpenho));
    UPD_Objeto_Custo_Empenho->insertSql = uR"(INSERT INTO tulva_mat.objeto_custo_item_entrada
          (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_empenho,
           codigo_objeto_custo, valor, id_bem, quantidade_combustivel, km_atual, num_os_manutencao_industrial,
           quantidade_os_manutencao, num_os_frotas)
        VALUES (COALESCE(CAST(:ID_OBJETO_CUSTO_ITEM_ENTRADA AS numeric), nextval('tulva_mat.sq_objeto_custo_item_entrada')),
                :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :VALOR,
                :ID_BEM, :QUANTIDADE_COMBUSTIVEL, :KM_ATUAL, :NUM_OS_MANUTENCAO_INDUSTRIAL, :QUANTIDADE_OS_MANUTENCAO,
                :NUM_OS_FROTAS))"_s;
    UPD_Objeto_Custo_Empenho->modifySql = uR"(UPDATE tulva_mat.objeto_custo_item_entrada
           SET codigo_empenho = :CODIGO_EMPENHO, codigo_objeto_custo = :CODIGO_OBJETO_CUSTO, valor = :VALOR, id_bem = :ID_BEM,
               quantidade_combustivel = :QUANTIDADE_COMBUSTIVEL, km_atual = :KM_ATUAL,
               num_os_manutencao_industrial = :NUM_OS_MANUTENCAO_INDUSTRIAL, quantidade_os_manutencao = :QUANTIDADE_OS_MANUTENCAO,
               num_os_frotas = :NUM_OS_FROTAS
         WHERE id_objeto_custo_item_entrada = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA)"_s;
    UPD_Objeto_Custo_Empenho->deleteSql =
        u"DELETE FROM tulva_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA"_s;
    Q_Viagem_Despesa->setSql(QString::fromUtf8(kSqlViagemDespesa));
    Q_Total_Custo->setSql(QString::fromUtf8(kSqlTotalCusto));
    Q_VerificaOrdemServicoIndustrial->setSql(QString::fromUtf8(kSqlVerificaOrdemServicoIndustrial));
    Q_Objeto_Custo_Empenho->afterInsert = [this](platform::Dataset&) { Q_Objeto_Custo_EmpenhoAfterInsert(); };
    Q_Objeto_Custo_Empenho->beforePost = [this](platform::Dataset&) { Q_Objeto_Custo_EmpenhoBeforePost(); };
    Q_Objeto_Custo_Empenho->afterOpen = [](platform::Dataset& d) {
        for (const auto& [campo, formato] : {std::pair{"VALOR", ",0.00"}, std::pair{"QUANTIDADE_COMBUSTIVEL", "##,###,##0.00"},
                                            std::pair{"KM_ATUAL", "##,###,##0"}, std::pair{"QUANTIDADE_OS_MANUTENCAO", "###,###,##0.00"}})
            if (platform::Field* f = d.findField(QString::fromLatin1(campo))) f->displayFormat = QString::fromLatin1(formato);
    };
    Q_Localizacao_Bem->afterOpen = [this](platform::Dataset& d) {
        if (platform::Field* f = d.findField(u"CODIGO_OBJETO_CUSTO"_s))
            f->onChange = [this, &d](platform::Field& codigo) {
                if (platform::Field* descricao = d.findField(u"DESCRICAO_OBJETO_CUSTO"_s))
                    descricao->setValue(MainTable->database()->connection().scalar(
                        u"SELECT descricao FROM tulva_ger.objeto_custo WHERE codigo_objeto_custo = CAST(:o AS numeric) AND ativo = 1"_s,
                        {{u"o"_s, codigo.value()}}));
            };
    };
    Q_Total_Custo->afterOpen = [](platform::Dataset& d) {
        for (const char* campo : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
            if (platform::Field* f = d.findField(QString::fromLatin1(campo))) f->displayFormat = u",0.00"_s;
    };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::LocalizacaoObjetoCustoBotao()
{
    const QVariant escolhido = PesquisaObjetoCustoAtivo();
    if (platform::isNull(escolhido)) return;
    if (!EditandoItem(Q_Localizacao_Bem)) Q_Localizacao_Bem->edit();
    Q_Localizacao_Bem->field(u"CODIGO_OBJETO_CUSTO"_s).setValue(escolhido);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreDistribuicao()
{
    Q_Objeto_Custo_Empenho->close();
    Q_Objeto_Custo_Empenho->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, valorNota("SEQUENCIAL_NOTA_ENTRADA"))
        .bind(u"MATERIAL"_s, valorItem("CODIGO_MATERIAL"))
        .bind(u"ALMOXARIFADO"_s, valorItem("CODIGO_ALMOXARIFADO"))
        .open();
    Q_Viagem_Despesa->close();
    Q_Viagem_Despesa->bind(u"id_objeto_custo_item_entrada"_s, Q_Objeto_Custo_Empenho->isEmpty()
                                                                  ? QVariant()
                                                                  : Q_Objeto_Custo_Empenho->field(u"ID_OBJETO_CUSTO_ITEM_ENTRADA"_s).value())
        .open();
    ReabreSaldo();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreSaldo()
{
    Q_Total_Custo->close();
    Q_Total_Custo->bind(u"MATERIAL"_s, valorItem("CODIGO_MATERIAL"))
        .bind(u"NOTA_ENTRADA"_s, valorNota("SEQUENCIAL_NOTA_ENTRADA"))
        .bind(u"VALOR_DESCONTO"_s, valorItem("VALOR_DESCONTO_ITEM"))
        .bind(u"ITEM"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA"))
        .open();
}

platform::Currency TF_Nota_Entrada_Detalhe_Item_Novo::ADistribuir() const
{
    return Q_Total_Custo->active() && !Q_Total_Custo->isEmpty()
               ? platform::Currency::fromVariant(Q_Total_Custo->field(u"A_DISTRIBUIR"_s).value())
               : platform::Currency();
}

platform::Currency TF_Nota_Entrada_Detalhe_Item_Novo::Distribuido() const
{
    return Q_Total_Custo->active() && !Q_Total_Custo->isEmpty()
               ? platform::Currency::fromVariant(Q_Total_Custo->field(u"VALOR_DISTRIBUIDO"_s).value())
               : platform::Currency();
}

frame::TF_DetailGrid2* TF_Nota_Entrada_Detalhe_Item_Novo::JanelaObjetoCusto()
{
    if (!F_Objeto_Custo_ && SubJanelasItemEntrada().objetoCusto) {
        F_Objeto_Custo_ = qobject_cast<frame::TF_DetailGrid2*>(SubJanelasItemEntrada().objetoCusto(*this));
        // A line's delete runs in the window's unit: its trip expense is freed in it.
        if (F_Objeto_Custo_)
            F_Objeto_Custo_->OnCommit = [this](int operacao) {
                if (operacao == 1) LiberaDespesaViagem();
            };
    }
    return F_Objeto_Custo_;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemDistribuicao()
{
    if (!EditandoItem(MainTable)) MainTable->edit();
    // The normal save: the detail's posting rules in the before-post and the item's unit; a
    // refusal leaves the row in edit as typed and ends the caller's action.
    Grava();
    if (!EditandoItem(MainTable)) MainTable->edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaMaterialPelasLinhas()
{
    const bool semLinhas = !Q_Objeto_Custo_Empenho->active() || Q_Objeto_Custo_Empenho->isEmpty();
    DBEdit1->setEnabled(semLinhas);
    b_fornecedor->setEnabled(semLinhas);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_add_obj_custo_empenhoClick()
{
    if (!b_add_obj_custo_empenho->isEnabled() || !MainTable) return;
    frame::TF_DetailGrid2* janela = JanelaObjetoCusto();
    if (!janela) return;
    // 1. The stock room, when there is one.
    const double almoxarifado = valorItem("CODIGO_ALMOXARIFADO").toDouble();
    if (almoxarifado > 0) {
        const QVariant empresa = platform::isNull(valorItem("CODIGO_EMPRESA")) ? valorNota("CODIGO_EMPRESA") : valorItem("CODIGO_EMPRESA");
        if (detalhe_.ValidaAlmoxarifado(almoxarifado, empresa.toDouble(), valorItem("CODIGO_MATERIAL").toDouble()).isEmpty()) {
            if (Habilitavel(DBEdit1)) DBEdit1->setFocus(Qt::OtherFocusReason);
            if (!EditandoItem(MainTable)) MainTable->edit();
            colocaCampo("APLICACAO_DIRETA", 0);
            return;
        }
    }
    // 2. The item stored; 3. the balance.
    GravaItemDistribuicao();
    ReabreDistribuicao();
    if (const auto recusa = ConfereNovaLinha(ADistribuir(), Distribuido())) {
        platform::Messages::advertencia(recusa->texto);
        return;
    }
    // 4. The receptions' stock room; 5. the new line.
    ValidaNotaAlmoxarifado();
    janela->NovoRegistro(*Q_Objeto_Custo_Empenho);
    ReabreDistribuicao();
    HabilitaMaterialPelasLinhas();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_modify_obj_custo_empenhoClick()
{
    if (!b_modify_obj_custo_empenho->isEnabled() || !MainTable) return;
    frame::TF_DetailGrid2* janela = JanelaObjetoCusto();
    if (!janela || Q_Objeto_Custo_Empenho->isEmpty()) return;
    const QVariant linha = Q_Objeto_Custo_Empenho->field(u"ID_OBJETO_CUSTO_ITEM_ENTRADA"_s).value();
    GravaItemDistribuicao();
    ReabreDistribuicao();
    if (!b_modify_obj_custo_empenho->isEnabled() || !Q_Objeto_Custo_Empenho->locate(u"ID_OBJETO_CUSTO_ITEM_ENTRADA"_s, linha)) return;
    janela->AlteraRegistro(*Q_Objeto_Custo_Empenho);
    ReabreDistribuicao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_exc_obj_custo_empenhoClick()
{
    if (!b_exc_obj_custo_empenho->isEnabled() || !Q_Objeto_Custo_Empenho->active() || Q_Objeto_Custo_Empenho->isEmpty()) return;
    frame::TF_DetailGrid2* janela = JanelaObjetoCusto();
    if (!janela) return;
    linhaExcluida_ = Q_Objeto_Custo_Empenho->field(u"ID_OBJETO_CUSTO_ITEM_ENTRADA"_s).value();
    const auto fim = qScopeGuard([this] { linhaExcluida_ = QVariant(); });
    janela->ExcluiRegistro(*Q_Objeto_Custo_Empenho);
    ReabreDistribuicao();
    HabilitaMaterialPelasLinhas();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::LiberaDespesaViagem()
{
    // The trip expense the deleted line was made from may be chosen again: freed in the delete's unit.
    if (platform::isNull(linhaExcluida_)) return;
    MainTable->database()->connection().execute(
        u"UPDATE /*PRG #1755*/ tulva_fis.cte_viagem_despesa SET id_objeto_custo_item_entrada = NULL "
        u"WHERE id_objeto_custo_item_entrada = CAST(:linha AS numeric)"_s,
        {{u"linha"_s, linhaExcluida_}});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoAfterInsert()
{
    platform::Query& l = *Q_Objeto_Custo_Empenho;
    l.field(u"ID_OBJETO_CUSTO_ITEM_ENTRADA"_s)
        .setValue(MainTable->database()->connection().scalar(u"SELECT nextval('tulva_mat.sq_objeto_custo_item_entrada')"_s));
    l.field(u"VALOR"_s).setValue(ADistribuir().toDouble());
    l.field(u"CODIGO_MATERIAL"_s).setValue(valorItem("CODIGO_MATERIAL"));
    l.field(u"CODIGO_ALMOXARIFADO"_s).setValue(valorItem("CODIGO_ALMOXARIFADO"));
    l.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(valorNota("SEQUENCIAL_NOTA_ENTRADA"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforePost()
{
    platform::Query& q = *Q_Objeto_Custo_Empenho;
    const auto v = [&q](const char* c) { return q.field(QString::fromLatin1(c)).value(); };
    auto* janela = qobject_cast<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo*>(F_Objeto_Custo_.data());
    LinhaCusto l{v("CODIGO_EMPENHO"), v("CODIGO_OBJETO_CUSTO"), v("CODIGO_BEM"), v("VALOR"), v("QUANTIDADE_COMBUSTIVEL"),
                 v("KM_ATUAL"), v("NUM_OS_MANUTENCAO_INDUSTRIAL"), v("QUANTIDADE_OS_MANUTENCAO")};
    if (q.state() == platform::DatasetState::Edit && !platform::isNull(v("ID_OBJETO_CUSTO_ITEM_ENTRADA"))
        && MainTable->database()->connection()
                   .scalar(u"SELECT count(*) FROM tulva_fis.cte_viagem_despesa WHERE id_objeto_custo_item_entrada = CAST(:l AS numeric)"_s,
                           {{u"l"_s, v("ID_OBJETO_CUSTO_ITEM_ENTRADA")}})
                   .toInt()
               > 0)
        l.origem = OrigemLinha::DespesaViagem;
    const ItemCusto item{valorItem("VALOR_MERCADORIA"), valorItem("DESPESAS_ACESSORIAS"), valorItem("VALOR_IPI"),
                         valorItem("VALOR_FRETE"), valorItem("VALOR_ICMS_ST"), valorNota("SITUACAO").toString()};
    LeiturasLinhaCusto r;
    r.mostraBem = janela && janela->MostraBem();
    r.mostraFrotas = janela && janela->MostraFrotas();
    r.mostraManutencao = janela && janela->MostraManutencao();
    r.planoContasUnificado = (janela ? janela->plano_contas_unificado : estado_.planoContasUnificado) == 1;
    platform::Connection& banco = MainTable->database()->connection();
    const platform::Result lidas = banco.exec(QString::fromUtf8(kSqlLeiturasLinha),
                                              {{u"nota"_s, v("SEQUENCIAL_NOTA_ENTRADA")},
                                               {u"material"_s, v("CODIGO_MATERIAL")},
                                               {u"almoxarifado"_s, v("CODIGO_ALMOXARIFADO")},
                                               {u"linha"_s, v("ID_OBJETO_CUSTO_ITEM_ENTRADA")},
                                               {u"codigo_bem"_s, platform::isNull(l.codigoBem) ? QVariant() : QVariant(l.codigoBem.toString())},
                                               {u"objeto"_s, l.codigoObjetoCusto}});
    r.outrasLinhas = platform::Currency::fromVariant(lidas.value(0, u"outras_linhas"_s));
    r.idBem = lidas.value(0, u"id_bem"_s);
    r.baixaBem = lidas.value(0, u"data_baixa"_s);
    r.objetoDeBemBaixado = lidas.value(0, u"objeto_bem_baixado"_s).toBool();
    for (const QString& o : lidas.value(0, u"ordens_nota"_s).toString().split(u',', Qt::SkipEmptyParts)) r.ordensServicoNota << o.toDouble();
    if (r.planoContasUnificado) {
        const QVariant empresa = valorNota("CODIGO_EMPRESA");
        r.conta = frame::VerificaContaContabil(banco, l.codigoEmpenho, empresa);
        if (janela) janela->verifica_conta_contabil(l.codigoEmpenho);
        if (r.conta.encontrada) {
            const platform::Result objetos =
                banco.exec(QString::fromUtf8(kSqlObjetosAtivosConta), {{u"conta"_s, r.conta.codigoContaContabil}});
            for (int i = 0; i < objetos.rowCount(); ++i) r.objetosAtivosDaConta << objetos.value(i, 0);
        }
        if (!platform::isNull(l.codigoEmpenho)) {
            platform::Query valida(*MainTable->database(), this);
            valida.setSql(SqlEmpenhosDoModo(ModoEmpenho::PlanoContas));
            LigaPresentes(valida, {{u"material"_s, valorItem("CODIGO_MATERIAL")},
                                   {u"empresa"_s, empresa},
                                   {u"nota"_s, valorNota("SEQUENCIAL_NOTA_ENTRADA")},
                                   {u"referenciada"_s, detalhe_.NotaReferenciada()},
                                   {u"codigo"_s, l.codigoEmpenho},
                                   {u"wordsearch"_s, QString()}});
            valida.open();
            r.contaValida = !valida.isEmpty();
        }
    }
    const ResultadoLinhaCusto res = ConfereLinhaCusto(l, item, r);
    for (auto it = res.escreve.cbegin(); it != res.escreve.cend(); ++it)
        if (platform::Field* f = q.findField(it.key())) f->setValue(it.value());
    if (res.recusa) frame::MostraRecusa(janela, *res.recusa);
}

} // namespace tulva::entry_notes::items
