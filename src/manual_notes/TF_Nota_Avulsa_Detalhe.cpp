// The header window of a manual note.
#include "manual_notes/TF_Nota_Avulsa_Detalhe.h"

#include "manual_notes/ChecagemNotaAvulsa.h"
#include "manual_notes/NumeracaoNotaAvulsa.h"
#include "manual_notes/RegrasCabecalhoNota.h"
#include "manual_notes/RegrasTitulosTributacao.h"
#include "manual_notes/SaidasCabecalhoNota.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/CalculoItemNotaAvulsa.h"
#include "manual_notes/ChecagemItemNotaAvulsa.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Item.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Container.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Desconto.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "manual_notes/ChaveAcessoReferenciada.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Tributacao.h"

#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "frame/UnidadeCache.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

// Drives the header window of a manual outgoing note: it builds the controls, presents them by
// company, category and situation, checks fields as they are left, and keeps the items, titles,
// tax lines, discounts, documents and containers of the note. The note's row is the list's
// Q_Nota_Saida, edited in place; the child queries are bound to its SEQUENCIAL_NOTA_SAIDA and
// opened again after a change. Handlers that add child rows first call GravaEEdita, so that the
// header is stored and back in edit. FormShow sets the flags the later handlers read, and
// AtivaDesativaTela turns ativa_ into the state of the buttons.
QPointer<TF_Nota_Avulsa_Detalhe> F_Nota_Avulsa_Detalhe;

namespace {

// The freight modes of the NF-e as the note stores them: "C" mode 0, "F" mode 1, the number
// otherwise; before layout 4 only the modes 0 to 4 and 9.
const char* const Q_ModalidadeFrete_SQL = R"(
SELECT CASE m.codigo_modalidade_frete WHEN 0 THEN 'C' WHEN 1 THEN 'F' ELSE m.codigo_modalidade_frete::text END AS codigo,
       substr(m.codigo_modalidade_frete || ' - ' || m.descricao, 1, 120) AS descricao
  FROM tulva_fis.modalidade_frete_nfe m
 WHERE substr(COALESCE(:VERSAO, '3.10'), 1, 1) > '3' OR m.codigo_modalidade_frete IN (0, 1, 2, 3, 4, 9)
 ORDER BY m.codigo_modalidade_frete)";

// The lookups: what each offers and, in the dialog's titles, what the user sees.
const char* const kSqlClientes = R"(
SELECT c.razao_social AS "Razão Social", c.codigo_cliente AS "Código", c.cgc AS "CNPJ"
  FROM tulva_fin.cliente c JOIN tulva_ven.v_entidade e ON e.id_entidade = c.id_entidade
 ORDER BY c.razao_social)";
// A null ativa counts as active. A permissao_empresa of 0 or null opens the category to any
// company, 1 asks for a row of :empresa in categoria_pedido_empresa, and another value satisfies
// neither branch and hides the category. edtCategoriaExit repeats the permite_nota_avulsa and
// ativa tests when it reads the description of a typed code, so a change to those two conditions
// belongs in both places.
const char* const kSqlCategorias = R"(
SELECT c.descricao AS "Descrição", c.sequencial_categoria_pedido AS "Número"
  FROM tulva_ven.categoria_pedido c
 WHERE c.permite_nota_avulsa = 1 AND COALESCE(c.ativa, 1) = 1
   AND (COALESCE(c.permissao_empresa, 0) = 0
        OR (c.permissao_empresa = 1
            AND EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_empresa ce
                         WHERE ce.sequencial_categoria_pedido = c.sequencial_categoria_pedido AND ce.codigo_empresa = :empresa)))
 ORDER BY c.descricao)";
// The button's handler passes no parameters with this text: :wordsearch is left to the lookup
// dialog, which Pesquisa opens with WordSearch true. A statement with :wordsearch therefore has to
// be called with palavra true, as it is here and for the charge species, the ports and the
// properties.
const char* const kSqlTransportadoras = R"(
SELECT t.razao_social AS "Razão Social", t.sequencial_transportadora AS "Código"
  FROM tulva_ven.transportadora t JOIN tulva_ven.v_entidade e ON e.id_entidade = t.id_entidade
 WHERE upper(t.razao_social) LIKE :wordsearch
 ORDER BY t.razao_social)";
// The properties are reached through the customer's id_entidade, so a property of another customer
// is not offered, and a null :cliente gives an empty list because the equality is not true for
// null. The second property table is a left join: a property without a row there is still offered,
// with its inscription and address blank.
const char* const kSqlPropriedades = R"(
SELECT p.id_propriedade_rural AS "Código", pr.inscricao_produtor AS "Inscrição", p.descricao AS "Nome",
       pr.endereco AS "Endereço"
  FROM tulva_ven.v_propriedade_rural p
  JOIN tulva_fin.cliente c ON c.id_entidade = p.id_entidade
  LEFT JOIN tulva_pec.propriedade_rural pr ON pr.id_propriedade_rural = p.id_propriedade_rural
 WHERE c.codigo_cliente = :cliente AND upper(p.descricao) LIKE :wordsearch
 ORDER BY p.id_propriedade_rural)";
const char* const kSqlCondicoes = R"(
SELECT c.descricao AS "Descrição", c.codigo_condicao_pagamento AS "Código"
  FROM tulva_ven.condicao_pagamento c ORDER BY c.descricao)";
const char* const kSqlEspeciesCobranca = R"(
SELECT e.descricao AS "Descrição", e.id_especie_cobranca AS "Código",
       CASE e.tipo WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN 'Cheque-Pré' WHEN 'AV' THEN 'À Vista'
                   ELSE '' END AS "Tipo"
  FROM tulva_fin.especie_cobranca e
 WHERE upper(e.descricao) LIKE :wordsearch
 ORDER BY e.descricao)";
// COALESCE turns a null situation into a blank so that NOT IN keeps the order; on null the test
// would be null and the row would drop out. Here a romaneio is required as well, while
// edtPedidoExit looks up a typed number by the same company and situation tests without that
// condition.
const char* const kSqlPedidos = R"(
SELECT p.data_emissao AS "Data Emissão", p.numero_pedido AS "Número", p.sequencial_romaneio AS "Romaneio"
  FROM tulva_ven.pedido p
 WHERE p.codigo_empresa = :empresa AND p.sequencial_romaneio IS NOT NULL AND COALESCE(p.situacao, ' ') NOT IN ('F', 'C', 'R')
 ORDER BY p.data_emissao DESC)";
const char* const kSqlIndices = R"(
SELECT i.descricao AS "Descrição", i.codigo_indice AS "Código" FROM tulva_fin.indice i ORDER BY i.descricao)";
const char* const kSqlPortos = R"(
SELECT p.sequencial_porto AS "Código", p.descricao AS "Descrição"
  FROM tulva_ven.porto p WHERE upper(p.descricao) LIKE :wordsearch ORDER BY p.descricao)";
const char* const kSqlAtividades = R"(
SELECT a.codigo_atividade AS "Código", a.descricao AS "Descrição" FROM tulva_mat.codigo_atividade a ORDER BY a.codigo_atividade)";
const char* const kSqlEquipamentosEcf = R"(
SELECT p.sequencial_pdv AS "Código", p.nome AS "Nome" FROM tulva_pdv.pdv p WHERE p.codigo_empresa = :empresa)";
// The notes a note may reference: the session company's, neither cancelled nor denied, with an
// NF-e, of a customer or supplier whose CNPJ is key 0's.
const char* const kSqlNotasReferencia = R"(
SELECT n.especie AS "Espécie", n.serie AS "Série", n.nota_saida AS "Nota Saída", n.data_saida AS "Data Saída",
       n.data_emissao AS "Data Emissão", n.valor_total AS "Valor Total", n.codigo_empresa AS "Codigo Empresa",
       n.id_nota_fiscal AS "Id Nota"
  FROM tulva_mat.nota_saida n
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
  LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
 WHERE n.codigo_empresa = tulva_pkg_tulva.get_empresa() AND COALESCE(n.situacao, ' ') NOT IN ('C', 'R')
   AND n.id_nota_fiscal IS NOT NULL
   AND (CAST(:serie AS varchar) IS NULL OR n.serie = :serie)
   AND (c.cgc IN (SELECT k.caracter FROM tulva.clausula_in k WHERE k.chave = 0)
        OR c.cgc_matriz IN (SELECT k.caracter FROM tulva.clausula_in k WHERE k.chave = 0)
        OR f.cgc IN (SELECT k.caracter FROM tulva.clausula_in k WHERE k.chave = 0))
 ORDER BY n.serie)";
// The referenced coupons of an equipment from a date: the point of sale's coupons other than NF-e
// with the note each was issued for, and the notes issued at that point of sale on model 2D; a
// number or a document 0 is any.
const char* const kSqlCupons = R"(
SELECT x.* FROM (
SELECT c.tipo_nota AS "Espécie", COALESCE(c.numero_documento, c.numero_cupom) AS "Num. Cupom",
       CAST(COALESCE(c.serie_nfe, c.serie) AS varchar(3)) AS "Série", c.data_emissao AS "Data Emissão",
       to_char(c.valor_liquido, 'FM999999999990.00') AS "Valor", ns.id_nota_fiscal AS "Id Nota"
  FROM tulva_pdv.cupom c
  JOIN tulva_mat.nota_saida ns ON ns.id_cupom = c.id_cupom
  JOIN tulva_pdv.pdv p ON p.sequencial_pdv = c.sequencial_pdv
  JOIN tulva_pdv.parametro_empresa pe ON pe.codigo_empresa = p.codigo_empresa
  LEFT JOIN tulva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd
 WHERE c.situacao = 'A' AND COALESCE(m.codigo, '') <> '55' AND c.sequencial_pdv = :pdv
   AND CAST(c.data_emissao AS date) >= :data
   AND (CAST(:numero AS numeric) = 0 OR COALESCE(c.numero_documento, c.numero_cupom) = :numero)
   AND (CAST(:id AS numeric) = 0 OR ns.id_nota_fiscal = :id)
UNION ALL
SELECT ns.especie, ns.nota_saida, CAST(ns.serie AS varchar(3)), ns.data_emissao, to_char(ns.valor_total, 'FM999999999990.00'),
       ns.id_nota_fiscal
  FROM tulva_mat.nota_saida ns
  JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
 WHERE ns.id_cupom IS NULL AND ns.situacao = 'I' AND nf.modelo = '2D' AND ns.sequencial_ponto_venda = :pdv
   AND CAST(ns.data_emissao AS date) >= :data
   AND (CAST(:numero AS numeric) = 0 OR ns.nota_saida = :numero)
   AND (CAST(:id AS numeric) = 0 OR ns.id_nota_fiscal = :id)) x
 ORDER BY 2)";
// Weighings without a gross weight and cancelled ones are left out of the choice, nulls counting
// as 0 in both tests. A number can also be typed past this list, so edtPesagemExit reads cancelado
// again and hands it to the rule with the weights and the plate.
const char* const kSqlPesagens = R"(
SELECT p.placa AS "Placa", p.uf_placa AS "UF", p.id_pesagem AS "Pesagem", p.data_criacao AS "Data", p.observacao AS "Observação"
  FROM tulva_pec.pesagem p
 WHERE p.codigo_empresa = :empresa AND COALESCE(p.peso_bruto, 0) > 0 AND COALESCE(p.cancelado, 0) = 0
 ORDER BY p.data_criacao DESC, p.id_pesagem)";

// A null query counts as not being edited, so the callers need no test of their own. The exit
// handlers rely on this answer before they write to the note's row, as a field can be set only
// while its row is in edit or insertion.
bool editandoQuery(const platform::Query* q)
{
    return q && q->editing();
}

} // namespace

// The list must already have its queries and sources when it builds this window, because
// criaControles binds the fields to lista's DS_MainTable. OnCommit captures the list's plain
// pointer rather than the window, so the list has to outlive every save made through it.
TF_Nota_Avulsa_Detalhe::TF_Nota_Avulsa_Detalhe(TF_Nota_Avulsa* lista) : TF_DetailGrid2(lista), lista_(lista)
{
    setObjectName(u"F_Nota_Avulsa_Detalhe"_s);
    setWindowTitle(u"Detalhes da Nota Fiscal de Saída Manual"_s);
    criaControles();
    // A paper note is issued once saved: marked 'I' after the apply, committed with the save, so
    // a failing save stores neither the row nor the mark. The row in the list keeps its situation
    // until the list is read again.
    OnCommit = [lista](int operacao) {
        platform::Query& nota = *lista->Q_Nota_Saida;
        // Operation 0 is what b_conferir_notaClick passes after applying the row, so that its
        // closing unit marks a paper note too. Another operation, or a note with NOTA_MANUAL other
        // than 1, leaves here with nothing written. The update uses the key in the list's current
        // row, so the cursor must still stand on the saved note.
        if (operacao != 0 || nota.field(u"NOTA_MANUAL"_s).asInteger() != 1) return;
        frame::DataModule_Library->Data_Base.connection().execute(
            u"UPDATE tulva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = :nota"_s,
            {{u"nota"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
    };
}

TF_Nota_Avulsa_Detalhe::~TF_Nota_Avulsa_Detalhe() = default;

// This is the connection of the same Data_Base that the FormBuilder gives the window's queries. A
// Transaction opened on it therefore encloses both the statements run directly here and the
// applyUpdates of those queries, which the deletion of an item and the closing of the note depend
// on.
platform::Connection& TF_Nota_Avulsa_Detalhe::banco() const { return frame::DataModule_Library->Data_Base.connection(); }

// The order of construction matters: pages and buttons come first, then the queries with their
// events, then the grids and the child windows, and last the field events and the lookups. The row
// events use buttons made earlier (linhaAtual switches B_ModificaTributacao), and a child window
// is made after the query it works on. No query is opened here; that is left to FormShow and the
// Abre methods, once a note is current.
void TF_Nota_Avulsa_Detalhe::criaControles()
{
    using platform::Arrange, platform::at, platform::grow;
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::DataSource* fonte = lista_->DS_MainTable;
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    // Makes the echo of a code: a field shown as text and closed to typing, because its value is a
    // result. The exit handlers write the descriptions and Calcula_Valores writes the totals, so
    // something typed here would be overwritten or would disagree with the code beside it.
    const auto mostra = [](platform::DBEdit* e) {
        frame::HabilitaCampo(e, false);
        e->showsDisplayText = true;
        return e;
    };

    // A coded field with its lookup button beside it, its caption above both.
    const auto codigo = [](platform::Area& a, const char* nome, const platform::Bound& campo, const QString& legenda, int linha,
                           int coluna, const char* botao, QPushButton*& b, QLabel** rotulo = nullptr) {
        // The caption takes the grid row above the field, so linha has to be at least 1. With
        // linha 5 and coluna 3, as for the charge species, the caption goes to cell (4, 3) and the
        // field with its button to (5, 3); the description beside it is placed by the caller in
        // the next column.
        QLabel* l = a.label({}, legenda, platform::at(linha - 1, coluna));
        if (rotulo) *rotulo = l;
        platform::Area par = a.nested(platform::Arrange::Row, platform::at(linha, coluna));
        platform::DBEdit* e = par.edit(QString::fromLatin1(nome), campo);
        e->setMaximumWidth(90);
        b = par.button(QString::fromLatin1(botao), u"..."_s);
        b->setFixedWidth(26);
        // A click on the button does not take the focus away, so the exit of the field being typed
        // is not set off by the click itself. Pesquisa then moves the focus to the looked-up field
        // on its own, before the dialog opens.
        b->setFocusPolicy(Qt::NoFocus);
        return e;
    };

    b_conferir_nota = AdicionaBotao(u"b_conferir_nota"_s, u"Fec&har"_s, u"Efetua o Fechamento da Nota Fiscal"_s, B_Sair);
    B_Cancela = AdicionaBotao(u"B_Cancela"_s, u"Cance&la"_s, u"Efetua o Cancelamento da Nota Fiscal"_s, B_Sair);
    Fechar1 = ui.item(PopupMenu1, u"Fechar1"_s, u"Fecha&r"_s, QKeySequence(u"Ctrl+R"_s), b_conferir_nota);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area topo = corpo.panel(u"pnlTopo"_s, Arrange::GridCaptionsAbove);
    pnlTopo = topo.widget();
    edtCategoria = codigo(topo, "edtCategoria", campo("SEQUENCIAL_CATEGORIA_PEDIDO"), u"Categoria"_s, 1, 0, "b_categoria", b_categoria);
    mostra(topo.edit(u"edtDescricaoCategoria"_s, campo("DESCRICAO_CATEGORIA"), {}, at(1, 1, 1, 3)))->setMinimumWidth(240);
    edtEspecie = topo.edit(u"edtEspecie"_s, campo("ESPECIE"), u"Espécie"_s, at(1, 4));
    edtSerie = topo.edit(u"edtSerie"_s, campo("SERIE"), u"Série"_s, at(1, 5));
    edtNota = topo.edit(u"edtNota"_s, campo("NOTA_SAIDA"), u"Nota Fiscal"_s, at(1, 6));
    lblA = topo.label(u"lblA"_s, u"a"_s, at(1, 7));
    edtNumeroComplemento = topo.edit(u"edtNumeroComplemento"_s, campo("NUMERO_COMPLEMENTO"), {}, at(1, 8));
    chkNotaManual = topo.checkBox(u"chkNotaManual"_s, campo("NOTA_MANUAL"), u"Nota Impressa Manualmente"_s, at(1, 9));
    // The column holds 1 or 0, and OnCommit compares it with 1 to decide whether the saved note is
    // marked as issued. Another pair of values here would have to be changed there too.
    chkNotaManual->valueChecked = 1;
    chkNotaManual->valueUnchecked = 0;
    platform::Area pedido = topo.panel(u"pnlPedido"_s, Arrange::GridCaptionsAbove, at(2, 0, 2, 4));
    pnlPedido = pedido.widget();
    edtPedido = codigo(pedido, "edtPedido", campo("NUMERO_PEDIDO"), u"Pedido"_s, 1, 0, "b_pedido", b_pedido);
    mostra(pedido.edit(u"edtEmissaoPedido"_s, campo("EMISSAO_PEDIDO"), u"Emissão"_s, at(1, 1)));
    edtCliente = codigo(topo, "edtCliente", campo("CODIGO_CLIENTE"), u"Cliente"_s, 3, 4, "b_cliente", b_cliente);
    mostra(topo.edit(u"edtRazaoSocialCliente"_s, campo("RAZAO_SOCIAL_CLIENTE"), {}, at(3, 5, 1, 5)));
    // The caption's pointer is kept for this field because AcessoPropriedadeCliente hides and
    // shows the caption together with the code, the button and the description; the other coded
    // fields leave their captions alone.
    edtPropriedade = codigo(topo, "edtPropriedade", campo("ID_PROPRIEDADE_RURAL"), u"Propriedade Rural"_s, 5, 0, "SpeedButton1",
                            SpeedButton1, &lblPropriedade);
    edtDescricaoPropriedade = mostra(topo.edit(u"edtDescricaoPropriedade"_s, campo("DESCRICAO"), {}, at(5, 1, 1, 3)));
    edtChaveAcesso = topo.edit(u"edtChaveAcesso"_s, campo("CHAVE_ACESSO_NFE"), u"Chave de Acesso NF-e"_s, at(5, 4, 1, 6));
    platform::Area atividade = topo.panel(u"pnlAtividade"_s, Arrange::GridCaptionsAbove, at(6, 0, 2, 10));
    pnlAtividade = atividade.widget();
    edtAtividade = codigo(atividade, "edtAtividade", campo("CODIGO_ATIVIDADE_SERVICO"), u"Código Atividade"_s, 1, 0,
                          "B_pesqCodigoAtividade", B_pesqCodigoAtividade);
    mostra(atividade.edit(u"edtDescricaoAtividade"_s, campo("DESCRICAO_COD_ATIVIDADE"), {}, at(1, 1)));
    atividade.stretchColumn(1);
    pnlAtividade->setVisible(false);
    topo.stretchColumn(9);
    for (platform::DBEdit* e : {edtEspecie, edtSerie, edtNota, edtNumeroComplemento})
        e->setMaximumWidth(90);

    PageControl1 = corpo.tabs(u"PageControl1"_s, grow());

    // ---- "Corpo da Nota"
    platform::Area nota = corpo.page(PageControl1, u"TS_Corpo"_s, u"Corpo da Nota"_s, Arrange::Column);
    TS_Corpo = nota.widget();
    platform::Area valores = nota.panel(u"pnlValores"_s, Arrange::GridCaptionsAbove);
    edtIndice = codigo(valores, "edtIndice", campo("CODIGO_INDICE"), u"Moeda"_s, 1, 0, "b_moeda", b_moeda);
    mostra(valores.edit(u"edtDescricaoIndice"_s, campo("DESCRICAO_INDICE"), {}, at(1, 1)));
    edtDataSaida = valores.dateEdit(u"edtDataSaida"_s, campo("DATA_SAIDA"), u"Data Saída"_s, at(1, 2));
    edtDataEmissao = valores.dateEdit(u"edtDataEmissao"_s, campo("DATA_EMISSAO"), u"Data Emissão"_s, at(1, 3));
    edtTotalProdutos = valores.edit(u"edtTotalProdutos"_s, campo("TOTAL_PRODUTOS"), u"Valor Produtos"_s, at(1, 4));
    edtValorTotal = valores.edit(u"edtValorTotal"_s, campo("VALOR_TOTAL"), u"Valor Total"_s, at(1, 5));
    edtFrete = valores.edit(u"edtFrete"_s, campo("FRETE"), u"Frete"_s, at(3, 0));
    edtAliquotaFrete = valores.edit(u"edtAliquotaFrete"_s, campo("ALIQUOTA_FRETE"), u"Alíq. Frete"_s, at(3, 1));
    // VALOR_IPI and, on the next line, VALOR_ICMS_ST are results: Calcula_Valores sets them from
    // the items, so both are shown and not typed.
    edtValorIpi = mostra(valores.edit(u"edtValorIpi"_s, campo("VALOR_IPI"), u"Valor IPI"_s, at(3, 2)));
    edtValorIcmsSt = mostra(valores.edit(u"edtValorIcmsSt"_s, campo("VALOR_ICMS_ST"), u"Valor ICMS ST"_s, at(3, 3)));
    edtDespesas = valores.edit(u"edtDespesas"_s, campo("DESPESAS_ACESSORIAS"), u"Despesas Acessórias"_s, at(3, 4));
    edtDescontoValor = valores.edit(u"edtDescontoValor"_s, campo("DESCONTO_VALOR"), u"Descontos"_s, at(3, 5));
    edtCondicao = codigo(valores, "edtCondicao", campo("CODIGO_CONDICAO_PAGAMENTO"), u"Condição Pagamento"_s, 5, 0, "b_condicao", b_condicao);
    mostra(valores.edit(u"edtDescricaoCondicao"_s, campo("DESCRICAO_CONDICAO_PAGAMENTO"), {}, at(5, 1, 1, 2)));
    edtEspecieCobranca = codigo(valores, "edtEspecieCobranca", campo("ID_ESPECIE_COBRANCA"), u"Espécie Cobrança"_s, 5, 3, "b_especie",
                                b_especie);
    mostra(valores.edit(u"edtDescricaoEspecieCobranca"_s, campo("DESCRICAO_ESPECIE_COBRANCA"), {}, at(5, 4, 1, 2)));
    valores.stretchColumn(1);
    platform::Area observacoes = nota.panel(u"pnlObservacoes"_s, Arrange::GridCaptionsAbove);
    memoObservacoesCorpo = observacoes.memo(u"memoObservacoesCorpo"_s, campo("OBSERVACOES_CORPO"), u"Observações Corpo"_s, at(1, 0));
    memoObservacoesAdicionais = observacoes.memo(u"memoObservacoesAdicionais"_s, campo("OBSERVACOES_ADICIONAIS"),
                                                 u"Observações Adicionais"_s, at(1, 1));
    lblSeloFiscal = observacoes.label(u"lblSeloFiscal"_s, u"Selo Fiscal"_s, at(2, 0));
    edtSeloFiscal = observacoes.edit(u"edtSeloFiscal"_s, campo("SELO_FISCAL"), {}, at(3, 0));
    for (platform::DBMemo* m : {memoObservacoesCorpo, memoObservacoesAdicionais}) m->setMaximumHeight(70);
    // The note's discounts, typed through the pop-up menu of their list.
    Q_Desconto = ui.query(u"Q_Desconto"_s, uR"(
SELECT d.*, CASE d.tipo_desconto WHEN 'PR' THEN 'Promocional' WHEN 'ES' THEN 'Especial' WHEN 'CO' THEN 'Concedido'
                                 WHEN 'TR' THEN 'Troca' END AS descricao_tipo
  FROM tulva_mat.nota_saida_desconto d
 WHERE d.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY d.id_nota_saida_desconto)"_s);
    // Changes to the discounts wait in memory until they are applied. The SELECT adds a computed
    // text, descricao_tipo, that the table does not have, so the three statements below say which
    // columns are stored. The OLD_ parameter finds the row by the key it had when it was read.
    Q_Desconto->setCachedUpdates(true);
    UPD_Desconto = new platform::UpdateSql(this);
    UPD_Desconto->setObjectName(u"UPD_Desconto"_s);
    UPD_Desconto->insertSql = uR"(
INSERT INTO tulva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo_desconto, percentual, valor)
VALUES (:ID_NOTA_SAIDA_DESCONTO, :SEQUENCIAL_NOTA_SAIDA, :TIPO_DESCONTO, :PERCENTUAL, :VALOR))"_s;
    UPD_Desconto->modifySql = uR"(
UPDATE tulva_mat.nota_saida_desconto SET tipo_desconto = :TIPO_DESCONTO, percentual = :PERCENTUAL, valor = :VALOR
 WHERE id_nota_saida_desconto = :OLD_ID_NOTA_SAIDA_DESCONTO)"_s;
    UPD_Desconto->deleteSql = u"DELETE FROM tulva_mat.nota_saida_desconto WHERE id_nota_saida_desconto = :OLD_ID_NOTA_SAIDA_DESCONTO"_s;
    Q_Desconto->setUpdateObject(UPD_Desconto);
    Q_Desconto->afterInsert = [this](platform::Dataset& d) {
        // The key is drawn from the sequence when the row is inserted and not when it is stored,
        // so the row has its identity while it is still in the window. A sequence does not give a
        // number back, so a cancelled insertion leaves a gap in the ids, which does no harm as
        // they are only identities.
        d.field(u"ID_NOTA_SAIDA_DESCONTO"_s).setValue(banco().scalar(u"SELECT nextval('tulva_mat.sq_nota_saida_desconto')"_s));
        // The link to the note is copied from the list's current row. This is why
        // AdicionaDesconto1Click saves the header before it opens the window: the discount then
        // refers to a note that is already stored.
        d.field(u"SEQUENCIAL_NOTA_SAIDA"_s).setValue(lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    };
    Q_Desconto->afterOpen = [](platform::Dataset& d) {
        for (const char* c : {"PERCENTUAL", "VALOR"})
            if (auto* f = d.findField(QString::fromLatin1(c))) f->displayFormat = u",0.00"_s;
    };
    DS_Desconto = ui.source(u"DS_Desconto"_s, Q_Desconto);
    grdDescontos = observacoes.grid(u"grdDescontos"_s, DS_Desconto,
                                    {{u"DESCRICAO_TIPO"_s, u"Desconto"_s, 120},
                                     {u"PERCENTUAL"_s, u"Percentual"_s, 80},
                                     {u"VALOR"_s, u"Valor"_s, 100}},
                                    at(1, 2, 3, 1));
    grdDescontos->setReadOnly(true);
    grdDescontos->setMaximumHeight(110);
    PopupDesconto = ui.menu(u"PopupDesconto"_s);
    AdicionaDesconto1 = ui.item(PopupDesconto, u"AdicionaDesconto1"_s, u"Adi&ciona"_s);
    ExcluiDesconto1 = ui.item(PopupDesconto, u"ExcluiDesconto1"_s, u"Ex&clui"_s);
    ui.on(AdicionaDesconto1, [this] { AdicionaDesconto1Click(); });
    ui.on(ExcluiDesconto1, [this] { ExcluiDesconto1Click(); });
    grdDescontos->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt gives this position in the coordinates of the viewport. It is therefore
    // the viewport that maps it to the screen; mapped by the grid itself, the menu would open
    // displaced by the header and the frame.
    ui.on(grdDescontos, &QWidget::customContextMenuRequested,
          [this](const QPoint& p) { PopupDesconto->popup(grdDescontos->viewport()->mapToGlobal(p)); });
    F_Nota_Avulsa_Detalhe_Desconto = Desconto = new TF_Nota_Avulsa_Detalhe_Desconto(this);
    platform::Area cupom = nota.group(u"PainelCupomFiscal"_s, u"Cupom Fiscal Referenciado"_s, Arrange::GridCaptionsAbove);
    PainelCupomFiscal = cupom.widget();
    edtEquipamentoECF = codigo(cupom, "edtEquipamentoECF", campo("CODIGO_PDV"), u"Equipamento ECF"_s, 1, 0, "b_ecf", b_ecf);
    mostra(cupom.edit(u"edtNomePdv"_s, campo("NOME_PDV"), {}, at(1, 1)));
    {
        cupom.label({}, u"Número Cupom"_s, at(0, 2));
        platform::Area par = cupom.nested(Arrange::Row, at(1, 2));
        edtNumeroCupom = par.edit(u"edtNumeroCupom"_s, campo("NUMERO_CUPOM_FISCAL"));
        btnPesquisaCupom = par.button(u"btnPesquisaCupom"_s, u"..."_s);
        btnPesquisaCupom->setFixedWidth(26);
        btnPesquisaCupom->setFocusPolicy(Qt::NoFocus);
    }
    edtDataCupom = cupom.dateEdit(u"edtDataCupom"_s, campo("DATA_EMISSAO_CUPOM_FISCAL"), u"Data Emissão"_s, at(1, 3));
    cupom.stretchColumn(1);
    platform::Area referencia = nota.panel(u"PainelNotaReferencia"_s, Arrange::Row);
    PainelNotaReferencia = referencia.widget();
    platform::Area referenciada = referencia.group(u"gbNotaReferenciada"_s, u"Nota Referenciada"_s, Arrange::GridCaptionsAbove);
    gbNotaReferenciada = referenciada.as<QGroupBox>();
    edtEspecieReferenciada = referenciada.edit(u"edtEspecieReferenciada"_s, campo("ESPECIE_REFERENCIADA"), u"Espécie"_s, at(1, 0));
    edtSerieReferenciada = referenciada.edit(u"edtSerieReferenciada"_s, campo("SERIE_REFERENCIADA"), u"Série"_s, at(1, 1));
    edtNotaReferencia = mostra(referenciada.edit(u"edtNotaReferencia"_s, campo("ID_NOTA_FISCAL_REFERENCIA"), u"Id Nota"_s, at(1, 2)));
    edtNumeroReferenciada = codigo(referenciada, "edtNumeroReferenciada", campo("NUMERO_NOTA_REFERENCIADA"), u"Número"_s, 1, 3,
                                   "B_Nota_Referencia", B_Nota_Referencia);
    mostra(referenciada.edit(u"edtEmissaoReferenciada"_s, campo("DATA_EMISSAO_REFERENCIADA"), u"Emissão"_s, at(1, 4)));
    rgFinalidade = referencia.radioGroup(u"rgFinalidade"_s, campo("FINALIDADE_EMISSAO"), u"Finalidade Emissão"_s, {});
    rgFinalidade->setItems({u"Complemento"_s, u"Ajuste"_s}, {u"2"_s, u"3"_s});
    referencia.stretch();
    // Both panels start hidden and AplicaCategoria decides about them from the category's flags.
    // Their own hidden state is read later, by PreencheNota and edtCategoriaExit, as the sign that
    // the category asks for this data.
    PainelCupomFiscal->setVisible(false);
    PainelNotaReferencia->setVisible(false);
    nota.stretch();

    // ---- "Transportador/Volumes"
    platform::Area transporte = corpo.page(PageControl1, u"TS_Transporte"_s, u"Transportador/Volumes"_s, Arrange::Column);
    TS_Transporte = transporte.widget();
    platform::Area volumes = transporte.panel(u"pnlTransporte"_s, Arrange::GridCaptionsAbove);
    edtTransportadora = codigo(volumes, "edtTransportadora", campo("SEQUENCIAL_TRANSPORTADORA"), u"Transportador"_s, 1, 0,
                               "b_transportadora", b_transportadora);
    mostra(volumes.edit(u"edtRazaoSocialTransportadora"_s, campo("RAZAO_SOCIAL_TRANSPORTADORA"), {}, at(1, 2, 1, 4)));
    edtEspecieVolumes = volumes.edit(u"edtEspecieVolumes"_s, campo("ESPECIE_VOLUMES"), u"Espécie Volumes"_s, at(3, 0));
    edtQuantidadeVolumes = volumes.edit(u"edtQuantidadeVolumes"_s, campo("QUANTIDADE_VOLUMES"), u"Quantidade"_s, at(3, 2));
    edtPesoLiquido = volumes.edit(u"edtPesoLiquido"_s, campo("PESO_LIQUIDO"), u"Peso Líquido"_s, at(3, 3));
    edtPesoBruto = volumes.edit(u"edtPesoBruto"_s, campo("PESO_BRUTO"), u"Peso Bruto"_s, at(3, 4));
    edtPlaca = volumes.edit(u"edtPlaca"_s, campo("PLACA_VEICULO"), u"Placa"_s, at(5, 0));
    edtUfPlaca = volumes.edit(u"edtUfPlaca"_s, campo("UF_PLACA"), u"UF"_s, at(5, 2));
    edtPesagem = codigo(volumes, "edtPesagem", campo("ID_PESAGEM"), u"Pesagem"_s, 5, 3, "btnPesagem", btnPesagem);
    // The box is only placed here. Its field, its list and the columns it shows are set near the
    // end of this method, because DS_ModalidadeFrete does not exist yet at this point.
    cbTipoFrete = volumes.make<platform::DBLookupComboBox>(u"cbTipoFrete"_s, u"Modalidade do Frete"_s, at(7, 0, 1, 5));
    volumes.stretchColumn(5);
    platform::Area embarque = transporte.panel(u"pnlEmbarque"_s, Arrange::GridCaptionsAbove);
    pnlEmbarque = embarque.widget();
    edtPorto = codigo(embarque, "edtPorto", campo("SEQUENCIAL_PORTO"), u"Porto Embarque"_s, 1, 0, "btnportoEmbarque", btnportoEmbarque);
    mostra(embarque.edit(u"edtDescricaoPorto"_s, campo("DESC_PORTO"), {}, at(1, 1)));
    embarque.stretchColumn(1);
    // LeFlagsCategoria shows the panel for a category whose sub_operacao is EXP, and hides it
    // again for the others.
    pnlEmbarque->setVisible(false);
    transporte.stretch();

    platform::Area itens = corpo.page(PageControl1, u"TS_Itens"_s, u"Itens"_s, Arrange::Column);
    TS_Itens = itens.widget();
    platform::Area botoesItens = itens.panel(u"pnlBotoesItens"_s, Arrange::Row);
    B_AdicionaItem = botoesItens.button(u"B_AdicionaItem"_s, u"&Adiciona"_s, {}, u"Adiciona Item"_s);
    B_ModificaItem = botoesItens.button(u"B_ModificaItem"_s, u"&Modifica"_s, {}, u"Modifica Item"_s);
    B_ExcluiItem = botoesItens.button(u"B_ExcluiItem"_s, u"&Exclui"_s, {}, u"Exclui Item"_s);
    botoesItens.stretch();
    platform::Area titulos = corpo.page(PageControl1, u"TS_Titulos"_s, u"Títulos"_s, Arrange::Column);
    TS_Titulos = titulos.widget();
    platform::Area botoesTitulos = titulos.panel(u"pnlBotoesTitulos"_s, Arrange::Row);
    B_AdicionaTitulo = botoesTitulos.button(u"B_AdicionaTitulo"_s, u"A&diciona"_s, {}, u"Adiciona Título"_s);
    B_ModificaTitulo = botoesTitulos.button(u"B_ModificaTitulo"_s, u"M&odifica"_s, {}, u"Modifica Título"_s);
    B_ExcluiTitulo = botoesTitulos.button(u"B_ExcluiTitulo"_s, u"E&xclui"_s, {}, u"Exclui Título"_s);
    botoesTitulos.stretch();
    platform::Area tributacao = corpo.page(PageControl1, u"TS_Tributacao"_s, u"Tributação"_s, Arrange::Column);
    TS_Tributacao = tributacao.widget();
    platform::Area botoesTributacao = tributacao.panel(u"pnlBotoesTributacao"_s, Arrange::Row);
    B_AdicionaTributacao = botoesTributacao.button(u"B_AdicionaTributacao"_s, u"Adi&ciona"_s);
    B_ModificaTributacao = botoesTributacao.button(u"B_ModificaTributacao"_s, u"Modi&fica"_s);
    B_ExcluiTributacao = botoesTributacao.button(u"B_ExcluiTributacao"_s, u"Exclu&i"_s);
    B_Reprocessar = botoesTributacao.button(u"B_Reprocessar"_s, u"Re&processar"_s, {}, u"Exclui Tributação e Gera Novamente"_s);
    botoesTributacao.stretch();
    platform::Area divergencias = corpo.page(PageControl1, u"TS_Divergencias"_s, u"Divergências"_s, Arrange::Column);
    TS_Divergencias = divergencias.widget();
    platform::Area documentos = corpo.page(PageControl1, u"TS_Documentos"_s, u"Documentos Referenciados"_s, Arrange::Column);
    TS_Documentos = documentos.widget();
    platform::Area botoesDocumentos = documentos.panel(u"pnlBotoesDocumentos"_s, Arrange::Row);
    B_AdicionaDocumento = botoesDocumentos.button(u"B_AdicionaDocumento"_s, u"A&diciona"_s, {}, u"Adiciona Título"_s);
    B_ExcluiDocumento = botoesDocumentos.button(u"B_ExcluiDocumento"_s, u"E&xclui"_s, {}, u"Exclui Título"_s);
    botoesDocumentos.stretch();
    platform::Area container = corpo.page(PageControl1, u"TS_Container"_s, u"Container"_s, Arrange::Column);
    TS_Container = container.widget();
    platform::Area botoesContainer = container.panel(u"pnlBotoesContainer"_s, Arrange::Row);
    B_AdicionaContainer = botoesContainer.button(u"B_AdicionaContainer"_s, u"A&diciona"_s, {}, u"Inclui Item"_s);
    B_ModificaContainer = botoesContainer.button(u"B_ModificaContainer"_s, u"M&odifica"_s, {}, u"Altera Item"_s);
    B_ExcluiContainer = botoesContainer.button(u"B_ExcluiContainer"_s, u"E&xclui"_s, {}, u"Exclui Item"_s);
    botoesContainer.stretch();

    Q_Parametros = ui.query(u"Q_Parametros"_s, u"SELECT p.* FROM tulva_ven.parametros p WHERE p.codigo_empresa = :EMPRESA"_s);
    Q_ModalidadeFrete = ui.query(u"Q_ModalidadeFrete"_s, QString::fromUtf8(Q_ModalidadeFrete_SQL));
    DS_ModalidadeFrete = ui.source(u"DS_ModalidadeFrete"_s, Q_ModalidadeFrete);
    Q_UF = ui.query(u"Q_UF"_s, uR"(
SELECT n.uf AS uf_cliente_fornecedor FROM tulva_mat.nota_saida n WHERE n.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA)"_s);
    // These rows are what ContaDivergencias counts after running the validation in the database.
    // Opening the query does not validate anything: the page shows the result of the last
    // validation, made when the note was last closed for emission.
    Q_Divergencias = ui.query(u"Q_Divergencias"_s, uR"(
SELECT d.* FROM tulva_mat.nota_saida_divergencia d WHERE d.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA)"_s);
    DS_Divergencias = ui.source(u"DS_Divergencias"_s, Q_Divergencias);
    // A title belongs to the note through relacionamento_titulo_receber, so a title without a link
    // row is not listed. The query serves the display and the choice of a title: adding and
    // changing go through the receivables' own windows, after which AbreTitulos reads this list
    // again.
    Q_Titulo_Receber = ui.query(u"Q_Titulo_Receber"_s, uR"(
SELECT t.*, et.codigo_especie, et.descricao AS descricao_especie
  FROM tulva_fin.relacionamento_titulo_receber r
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
  LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE r.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY t.numero_titulo, t.parcela)"_s);
    Q_Titulo_Receber->afterOpen = [](platform::Dataset& d) {
        if (auto* f = d.findField(u"VALOR"_s)) f->displayFormat = u"##,###,##0.00"_s;
    };
    DS_Titulo_Receber = ui.source(u"DS_Titulo_Receber"_s, Q_Titulo_Receber);
    grdTitulos = titulos.grid(u"grdTitulos"_s, DS_Titulo_Receber,
                              {{u"CODIGO_ESPECIE"_s, u"Esp."_s, 45},
                               {u"NUMERO_TITULO"_s, u"Título"_s, 110},
                               {u"CODIGO_CLIENTE"_s, u"Cliente"_s, 70},
                               {u"DATA_EMISSAO"_s, u"Emissão"_s, 90},
                               {u"DATA_VENCIMENTO"_s, u"Vencimento"_s, 90},
                               {u"VALOR"_s, u"Valor"_s, 100},
                               {u"DATA_BAIXA"_s, u"Data Baixa"_s, 90}},
                              grow());
    ui.on(B_AdicionaTitulo, [this] { B_AdicionaTituloClick(); });
    ui.on(B_ModificaTitulo, [this] { B_ModificaTituloClick(); });
    ui.on(B_ExcluiTitulo, [this] { B_ExcluiTituloClick(); });
    ui.on(grdTitulos, &QAbstractItemView::doubleClicked, [this] { B_ModificaTituloClick(); });
    PopupTitulos = frame::MenuDaLista(grdTitulos, u"PopupTitulos"_s,
                                      {{u"AdicionaTitulo1"_s, u"A&diciona"_s, QKeySequence(Qt::Key_Insert), B_AdicionaTitulo},
                                       {u"ModificaTitulo1"_s, u"M&odifica"_s, QKeySequence(Qt::Key_Return), B_ModificaTitulo},
                                       {u"ExcluiTitulo1"_s, u"E&xclui"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), B_ExcluiTitulo}});

    Q_Tributacao = ui.query(u"Q_Tributacao"_s, uR"(
SELECT t.*, n.nome AS nome_natureza_operacao, t.codigo_natureza_operacao || ' - ' || n.nome AS codigo_nome_natureza_operacao,
       ti.descricao AS descricao_tipo_imposto,
       CASE t.codigo_tipo_tributacao WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras'
                                     WHEN 5 THEN 'Substituição' END AS descricao_tipo_tributacao
  FROM tulva_fis.tributacao_saida t
  LEFT JOIN tulva_mat.natureza_operacao n ON n.codigo_natureza_operacao = t.codigo_natureza_operacao
  LEFT JOIN tulva_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = t.codigo_tipo_imposto
 WHERE t.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY t.codigo_natureza_operacao, t.codigo_tipo_imposto)"_s);
    // A posted line stays in memory until it is applied, and the texts joined by the SELECT are
    // not part of the table. The statements below therefore name the stored columns one by one; a
    // new stored column has to be added to the insert and to the update.
    Q_Tributacao->setCachedUpdates(true);
    UPD_Tributacao = new platform::UpdateSql(this);
    UPD_Tributacao->setObjectName(u"UPD_Tributacao"_s);
    UPD_Tributacao->insertSql = uR"(
INSERT INTO tulva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_natureza_operacao,
                                        codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado,
                                        observacoes, aliquota_icms_corresp)
VALUES (:SEQUENCIAL_TRIBUTACAO_SAIDA, :SEQUENCIAL_NOTA_SAIDA, :CODIGO_NATUREZA_OPERACAO, :CODIGO_TIPO_IMPOSTO,
        :CODIGO_TIPO_TRIBUTACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_DEBITADO, :OBSERVACOES, :ALIQUOTA_ICMS_CORRESP))"_s;
    UPD_Tributacao->modifySql = uR"(
UPDATE tulva_fis.tributacao_saida
   SET codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO, codigo_tipo_imposto = :CODIGO_TIPO_IMPOSTO,
       codigo_tipo_tributacao = :CODIGO_TIPO_TRIBUTACAO, base_calculo = :BASE_CALCULO, aliquota = :ALIQUOTA,
       imposto_debitado = :IMPOSTO_DEBITADO, observacoes = :OBSERVACOES, aliquota_icms_corresp = :ALIQUOTA_ICMS_CORRESP
 WHERE sequencial_tributacao_saida = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA)"_s;
    UPD_Tributacao->deleteSql =
        u"DELETE FROM tulva_fis.tributacao_saida WHERE sequencial_tributacao_saida = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA"_s;
    Q_Tributacao->setUpdateObject(UPD_Tributacao);
    Q_Tributacao->afterOpen = [](platform::Dataset& d) {
        for (const char* c : {"BASE_CALCULO", "IMPOSTO_DEBITADO"})
            if (auto* f = d.findField(QString::fromLatin1(c))) f->displayFormat = u",0.00"_s;
        if (auto* f = d.findField(u"ALIQUOTA"_s)) f->displayFormat = u",0.0000"_s;
    };
    // A new line's defaults.
    Q_Tributacao->afterInsert = [this](platform::Dataset& d) {
        d.field(u"SEQUENCIAL_TRIBUTACAO_SAIDA"_s).setValue(banco().scalar(u"SELECT nextval('tulva_fis.sq_tributacao_saida')"_s));
        d.field(u"SEQUENCIAL_NOTA_SAIDA"_s).setValue(lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
        // A new line starts as type 1, which the list's CASE shows as "Tributado", with its base,
        // rate and tax at 0 instead of null. The nature and the tax type are left for the user,
        // and beforePost refuses the line if they do not pass the rule.
        d.field(u"CODIGO_TIPO_TRIBUTACAO"_s).setValue(1);
        for (const char* c : {"BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO"}) d.field(QString::fromLatin1(c)).setValue(0);
    };
    // An automatic line of an NF-e company can be neither changed nor deleted.
    const auto linhaAtual = [this](platform::Dataset& d) {
        // The emptiness is tested first, so ORIGEM is read only when there is a current line. The
        // lambda reads ativa_ and utiliza_nfe at the moment it runs and not when it is made, so
        // FormShow has to set both before the lines are opened for a note.
        const bool alteravel = !d.isEmpty() && LinhaTributacaoAlteravel(d.field(u"ORIGEM"_s).asString(), utiliza_nfe) && ativa_
                               && !SomenteLeitura();
        B_ModificaTributacao->setEnabled(alteravel);
        B_ExcluiTributacao->setEnabled(alteravel);
    };
    Q_Tributacao->afterScroll = linhaAtual;
    // The handler is extended, not replaced: the capture copies the formatting handler before the
    // assignment puts the new one in its place, and without the copy the number formats would be
    // lost. linhaAtual runs on opening as well as on scrolling, so that an empty list also turns
    // the two buttons off.
    Q_Tributacao->afterOpen = [linhaAtual, formatos = Q_Tributacao->afterOpen](platform::Dataset& d) {
        formatos(d);
        linhaAtual(d);
    };
    // The checks before a line is stored: the nature by the note's state, the country's tax type,
    // the generated types refused.
    Q_Tributacao->beforePost = [this](platform::Dataset& d) {
        const LeituraLinhaTributacao l = LeLinhaTributacao(d);
        if (auto recusa = RecusaLinhaTributacao(l.linha)) {
            platform::Messages::padrao(*recusa, QMessageBox::Critical);
            // The line stays in its window, on the nature.
            if (Tributacao && Tributacao->isVisible()) Tributacao->edtNaturezaOperacao->setFocus(Qt::OtherFocusReason);
            // The message has been shown already, so the post is broken off without a second one.
            // Without this line the refused tax line would go on and be stored.
            platform::abortSilently();
        }
        // The three descriptions are not stored; they come from joins that run only when the query
        // is opened. Setting them by hand lets the list show the posted line as it will look after
        // AbreTributacao reads it again.
        d.field(u"NOME_NATUREZA_OPERACAO"_s).setValue(l.nome);
        d.field(u"CODIGO_NOME_NATUREZA_OPERACAO"_s).setValue(l.codigoNome); // as the list of lines writes it
        d.field(u"DESCRICAO_TIPO_TRIBUTACAO"_s).setValue(DescricaoTipoTributacao(d.field(u"CODIGO_TIPO_TRIBUTACAO"_s).asInteger()));
    };
    DS_Tributacao = ui.source(u"DS_Tributacao"_s, Q_Tributacao);
    grdTributacao = tributacao.grid(u"grdTributacao"_s, DS_Tributacao,
                                    {{u"CODIGO_NOME_NATUREZA_OPERACAO"_s, u"Natureza Operação"_s, 220},
                                     {u"DESCRICAO_TIPO_IMPOSTO"_s, u"Tipo Imposto"_s, 120},
                                     {u"DESCRICAO_TIPO_TRIBUTACAO"_s, u"Tipo Tributação"_s, 110},
                                     {u"BASE_CALCULO"_s, u"Base Cálculo"_s, 100},
                                     {u"ALIQUOTA"_s, u"Alíquota"_s, 80},
                                     {u"IMPOSTO_DEBITADO"_s, u"Imposto Debitado"_s, 110}},
                                    grow());
    ui.on(B_Reprocessar, [this] { B_ReprocessarClick(); });
    ui.on(B_ExcluiTributacao, [this] { B_ExcluiTributacaoClick(); });
    ui.on(B_AdicionaTributacao, [this] { B_AdicionaTributacaoClick(); });
    ui.on(B_ModificaTributacao, [this] { B_ModificaTributacaoClick(); });
    ui.on(grdTributacao, &QAbstractItemView::doubleClicked, [this] { B_ModificaTributacaoClick(); });
    PopupTributacao = frame::MenuDaLista(
        grdTributacao, u"PopupTributacao"_s,
        {{u"AdicionaTributacao1"_s, u"A&diciona"_s, QKeySequence(Qt::Key_Insert), B_AdicionaTributacao},
         {u"ModificaTributacao1"_s, u"M&odifica"_s, QKeySequence(Qt::Key_Return), B_ModificaTributacao},
         {u"ExcluiTributacao1"_s, u"E&xclui"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), B_ExcluiTributacao},
         {u"Reprocessar1"_s, u"&Reprocessar"_s, QKeySequence(Qt::ALT | Qt::Key_R), B_Reprocessar}});
    F_Nota_Avulsa_Detalhe_Tributacao = Tributacao = new TF_Nota_Avulsa_Detalhe_Tributacao(this);
    // A row comes from one half or the other: the first half joins the electronic document, which
    // drops the rows with a null reference, and the second takes just those and knows nothing of
    // them but the key. ORDER BY 1 sorts the whole union by id_nota_saida_documentos. The columns
    // of the two halves must keep the same order.
    Q_NotaSaidaDocumentos = ui.query(u"Q_NotaSaidaDocumentos"_s, uR"(
SELECT d.id_nota_saida_documentos, d.id_nota_fiscal_referenciada,
       CASE nf.tipo_documento WHEN 0 THEN 'Entrada' ELSE 'Saída' END AS tipo, nf.modelo AS modelo_documento, nf.especie,
       nf.serie AS serie_documento, nf.numero_documento, nf.categoria, nf.data_emissao, nf.valor_total, nf.chave_acesso
  FROM tulva_mat.nota_saida_documentos d
  JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = d.id_nota_fiscal_referenciada
 WHERE d.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
UNION ALL
SELECT d.id_nota_saida_documentos, NULL, 'Terceiro', NULL, 'NFe', NULL, NULL, NULL, NULL, NULL, d.chave_acesso
  FROM tulva_mat.nota_saida_documentos d
 WHERE d.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA AND d.id_nota_fiscal_referenciada IS NULL
 ORDER BY 1)"_s);
    // A key's model, series and number by its positions; a document's from its own columns.
    Q_NotaSaidaDocumentos->addCalcField(u"MODELO"_s, platform::FieldType::String, 2);
    Q_NotaSaidaDocumentos->addCalcField(u"SERIE"_s, platform::FieldType::String, 5);
    Q_NotaSaidaDocumentos->addCalcField(u"DOCUMENTO"_s, platform::FieldType::LargeInt);
    Q_NotaSaidaDocumentos->onCalcFields = [](platform::Dataset& d) {
        // The null reference marks a row of the union's second half, a third party's document. The
        // aliases SERIE_DOCUMENTO and MODELO_DOCUMENTO in the query leave the names SERIE and
        // MODELO free for these calculated fields, so they must not be renamed to match them.
        if (d.field(u"ID_NOTA_FISCAL_REFERENCIADA"_s).isNull()) {
            const PartesChave p = PartesChaveAcesso(d.field(u"CHAVE_ACESSO"_s).asString());
            d.field(u"MODELO"_s).setValue(p.modelo);
            d.field(u"SERIE"_s).setValue(p.serie);
            d.field(u"DOCUMENTO"_s).setValue(p.numero);
        } else {
            d.field(u"MODELO"_s).setValue(d.field(u"MODELO_DOCUMENTO"_s).value());
            d.field(u"SERIE"_s).setValue(d.field(u"SERIE_DOCUMENTO"_s).value());
            d.field(u"DOCUMENTO"_s).setValue(d.field(u"NUMERO_DOCUMENTO"_s).value());
        }
    };
    Q_NotaSaidaDocumentos->afterOpen = [](platform::Dataset& d) {
        if (auto* f = d.findField(u"VALOR_TOTAL"_s)) f->displayFormat = u"##,###,##0.00"_s;
    };
    DS_NotaSaidaDocumentos = ui.source(u"DS_NotaSaidaDocumentos"_s, Q_NotaSaidaDocumentos);
    grdDocumentos = documentos.grid(u"grdDocumentos"_s, DS_NotaSaidaDocumentos,
                                    {{u"MODELO"_s, u"Modelo"_s, 45},
                                     {u"TIPO"_s, u"Tipo"_s, 60},
                                     {u"ESPECIE"_s, u"Espécie"_s, 50},
                                     {u"SERIE"_s, u"Série"_s, 40},
                                     {u"DOCUMENTO"_s, u"Documento"_s, 70},
                                     {u"CATEGORIA"_s, u"Categoria"_s, 75},
                                     {u"DATA_EMISSAO"_s, u"Emissão"_s, 85},
                                     {u"VALOR_TOTAL"_s, u"Valor "_s, 75},
                                     {u"CHAVE_ACESSO"_s, u"Chave de Acesso"_s, 370}},
                                    grow());
    grdDocumentos->setReadOnly(true);
    ui.on(B_AdicionaDocumento, [this] { B_AdicionaDocumentoClick(); });
    ui.on(B_ExcluiDocumento, [this] { B_ExcluiDocumentoClick(); });
    // The note's items, numbered in the note, with their descriptions (the situation columns under
    // the item window's names: db/55_tulva_nfe/266_itens_nota_avulsa.sql).
    Q_Item_Servico = ui.query(u"Q_Item_Servico"_s, uR"(
SELECT i.*, row_number() OVER (ORDER BY i.sequencial_item_nota_servico) AS contador,
       substr(i.descricao, 1, 200) AS descricao_item, um.descricao AS unidade_medida,
       i.situacao_icms AS codigo_situacao_tributaria, i.situacao_ipi AS situacao_tributaria_ipi,
       i.situacao_pis AS situacao_tributaria_pis, i.situacao_cofins AS situacao_tributaria_cofins,
       i.aliquota_inss AS inss, i.aliquota_irrf AS irrf, i.aliquota_issqn_nfe AS iss, i.valor_issqn_nfe AS valor_iss,
       st.descricao AS descricao_situacao_tributaria, n.nome AS descricao_natureza_operacao,
       a.descricao AS descricao_almoxarifado, COALESCE(i.possui_resolucao_icms_sefaz, 0) AS resolucao_icms_sefaz,
       sipi.descricao AS descricao_situacao_ipi, spis.descricao AS descricao_situacao_pis,
       scof.descricao AS descricao_situacao_cofins,
       (SELECT max(b.codigo_bem) FROM tulva_fis.bem b WHERE b.id_bem = i.id_bem) AS codigo_bem,
       (SELECT max(t.descricao) FROM tulva_fis.tipo_baixa_bem t WHERE t.id_tipo_baixa_bem = i.id_tipo_baixa_bem) AS desc_tipo_baixa,
       (SELECT max(o.descricao) FROM tulva_ger.objeto_custo o WHERE o.codigo_objeto_custo = i.codigo_objeto_custo_bem)
         AS desc_objeto_custo,
       (SELECT max(l.descricao) FROM tulva_fis.local l WHERE l.id_local = i.id_local_bem) AS desc_local,
       (SELECT max(pr.sequencial_classificacao_fiscal) FROM tulva_ven.produto pr
         WHERE pr.codigo_produto::text = i.codigo_produto) AS id_classificacao_fiscal
  FROM tulva_mat.item_nota_servico i
  LEFT JOIN tulva_mat.unidade_medida um ON um.codigo_unidade_medida = i.codigo_unidade_medida
  LEFT JOIN tulva_fis.situacao_tributaria st ON st.codigo = i.situacao_icms
  LEFT JOIN tulva_mat.natureza_operacao n ON n.codigo_natureza_operacao = i.codigo_natureza_operacao AND n.operacao = 'S'
  LEFT JOIN tulva_mat.almoxarifado a ON a.codigo_almoxarifado = i.codigo_almoxarifado
  LEFT JOIN tulva_fis.situacao_tributaria_ipi sipi ON sipi.codigo_situacao_ipi = i.situacao_ipi AND sipi.operacao = 'S'
  LEFT JOIN tulva_fis.situacao_tributaria_pis_cofins spis ON spis.codigo_situacao_pis_cofins = i.situacao_pis AND spis.operacao = 'S'
  LEFT JOIN tulva_fis.situacao_tributaria_pis_cofins scof ON scof.codigo_situacao_pis_cofins = i.situacao_cofins AND scof.operacao = 'S'
 WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY i.sequencial_item_nota_servico)"_s);
    // The SELECT gives several stored columns a second name for the item window, such as
    // aliquota_inss as INSS, and ParametrosItem does the reverse on storing, so the two must be
    // changed together. The tests operacao = 'S' stand in the join conditions and not in WHERE: an
    // item whose code has no match stays in the list, with a blank description.
    Q_Item_Servico->setCachedUpdates(true);
    Upd_Item_Servico = new platform::UpdateSql(this);
    Upd_Item_Servico->setObjectName(u"Upd_Item_Servico"_s);
    Upd_Item_Servico->insertSql = u"INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "_s
                                  + ColunasItem().join(u", "_s) + u") VALUES (:SEQUENCIAL_ITEM_NOTA_SERVICO, :SEQUENCIAL_NOTA_SAIDA, "_s
                                  + ParametrosItem().join(u", "_s) + u")"_s;
    QStringList atribuicoes;
    // Column and parameter are paired by position, so the two lists must have the same length and
    // order. At position 4, for example, aliquota_inss meets :INSS and the update gets
    // "aliquota_inss = :INSS". The insert above joins the same two lists whole and depends on the
    // same pairing.
    for (int i = 0; i < ColunasItem().size(); ++i) atribuicoes << ColunasItem()[i] + u" = "_s + ParametrosItem()[i];
    Upd_Item_Servico->modifySql = u"UPDATE tulva_mat.item_nota_servico SET "_s + atribuicoes.join(u", "_s)
                                  + u", operacao_st_dief = :OPERACAO_ST_DIEF WHERE sequencial_item_nota_servico = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO"_s;
    Upd_Item_Servico->deleteSql =
        u"DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO"_s;
    Q_Item_Servico->afterInsert = [this](platform::Dataset& d) { PadroesNovoItem(d); };
    Q_Item_Servico->beforePost = [this](platform::Dataset& d) { AntesDeGravarItem(d); };
    // Whether the last item window stored its item (the save's unit applies it and makes the
    // note's tax lines again in the item commit, and once more after its commit).
    Q_Item_Servico->afterPost = [this](platform::Dataset&) { gravou = true; };
    Q_Item_Servico->afterCancel = [this](platform::Dataset&) { gravou = false; };
    Q_Item_Servico->setUpdateObject(Upd_Item_Servico);
    Q_Item_Servico->afterOpen = [this](platform::Dataset&) { FormataItens(); };
    DS_Item_Servico = ui.source(u"DS_Item_Servico"_s, Q_Item_Servico);
    grdItens = itens.grid(u"grdItens"_s, DS_Item_Servico,
                          {{u"CONTADOR"_s, u"Item"_s, 40},
                           {u"DESCRICAO_ITEM"_s, u"Descrição"_s, 260},
                           {u"QUANTIDADE"_s, u"Quantidade"_s, 80},
                           {u"PESO"_s, u"Peso"_s, 80},
                           {u"VALOR_UNITARIO"_s, u"Valor Unitário"_s, 110},
                           {u"VALOR_UNITARIO_PAUTA"_s, u"Valor Unit. Pauta"_s, 100},
                           {u"DESPESAS_ACESSORIAS"_s, u"Despesas Acessórias"_s, 100},
                           {u"DESCONTO_VALOR"_s, u"Descontos"_s, 80},
                           {u"VALOR_TOTAL"_s, u"Valor Total"_s, 100},
                           {u"CODIGO_NATUREZA_OPERACAO"_s, u"CFOP"_s, 60},
                           {u"INSS"_s, u"INSS"_s, 50},
                           {u"IRRF"_s, u"IRRF"_s, 50},
                           {u"ISS"_s, u"ISS"_s, 50},
                           {u"IPI"_s, u"IPI"_s, 50},
                           {u"ICMS"_s, u"ICMS"_s, 50},
                           {u"REDUCAO_BASE_ICMS"_s, u"Redução"_s, 60}},
                          grow());
    grdItens->setReadOnly(true);
    ui.on(B_AdicionaItem, [this] { ItensClick(B_AdicionaItem); });
    ui.on(B_ModificaItem, [this] { ItensClick(B_ModificaItem); });
    ui.on(B_ExcluiItem, [this] { B_ExcluiItemClick(); });
    ui.on(grdItens, &QAbstractItemView::doubleClicked, [this] { ItensClick(B_ModificaItem); });
    PopupItens = frame::MenuDaLista(grdItens, u"PopupItens"_s,
                                    {{u"AdicionaItem1"_s, u"&Adiciona"_s, QKeySequence(Qt::Key_Insert), B_AdicionaItem},
                                     {u"ModificaItem1"_s, u"&Modifica"_s, QKeySequence(Qt::ALT | Qt::Key_Return), B_ModificaItem},
                                     {u"ExcluiItem1"_s, u"&Exclui"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), B_ExcluiItem}});
    F_Nota_Avulsa_Detalhe_Item = Item = new TF_Nota_Avulsa_Detalhe_Item(this);
    edtDespesas->onExit = [this](QWidget&) { edtDespesasExit(); };
    Q_Container = ui.query(u"Q_Container"_s, uR"(
SELECT o.*, t.descricao AS descricao_tipo_container
  FROM tulva_mat.nota_saida_ordem_servico o
  LEFT JOIN tulva_fis.v_tipo_container t ON t.codigo = o.tipo_container
 WHERE o.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY o.id_nota_saida_ordem_servico)"_s);
    Q_Container->setCachedUpdates(true);
    UPD_Container = new platform::UpdateSql(this);
    UPD_Container->setObjectName(u"UPD_Container"_s);
    UPD_Container->insertSql = uR"(
INSERT INTO tulva_mat.nota_saida_ordem_servico (id_nota_saida_ordem_servico, sequencial_nota_saida, numero_os, numero_container,
                                                tipo_container)
VALUES (:ID_NOTA_SAIDA_ORDEM_SERVICO, :SEQUENCIAL_NOTA_SAIDA, :NUMERO_OS, :NUMERO_CONTAINER, :TIPO_CONTAINER))"_s;
    UPD_Container->modifySql = uR"(
UPDATE tulva_mat.nota_saida_ordem_servico
   SET numero_os = :NUMERO_OS, numero_container = :NUMERO_CONTAINER, tipo_container = :TIPO_CONTAINER
 WHERE id_nota_saida_ordem_servico = :OLD_ID_NOTA_SAIDA_ORDEM_SERVICO)"_s;
    UPD_Container->deleteSql =
        u"DELETE FROM tulva_mat.nota_saida_ordem_servico WHERE id_nota_saida_ordem_servico = :OLD_ID_NOTA_SAIDA_ORDEM_SERVICO"_s;
    Q_Container->setUpdateObject(UPD_Container);
    Q_Container->afterInsert = [this](platform::Dataset& d) {
        d.field(u"ID_NOTA_SAIDA_ORDEM_SERVICO"_s).setValue(banco().scalar(u"SELECT nextval('tulva_mat.sq_nota_saida_ordem_servico')"_s));
        d.field(u"SEQUENCIAL_NOTA_SAIDA"_s).setValue(lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    };
    // A container is stored with its service order, its number and its type.
    Q_Container->beforePost = [](platform::Dataset& d) {
        // The values are tested in this order and the first one missing ends the post, so one
        // attempt shows at most one message. A text of blanks counts as empty because it is
        // trimmed first.
        const struct {
            const char* coluna;
            const char* mensagem;
        } exigidos[] = {{"NUMERO_OS", "O Número OS deve ser informado!"},
                        {"NUMERO_CONTAINER", "O Número Container deve ser informado!"},
                        {"TIPO_CONTAINER", "O Tipo Container deve ser informado!"}};
        for (const auto& e : exigidos)
            if (d.field(QString::fromLatin1(e.coluna)).asString().trimmed().isEmpty()) {
                platform::Messages::padrao(QString::fromUtf8(e.mensagem), QMessageBox::Information);
                platform::abortSilently();
            }
    };
    DS_Container = ui.source(u"DS_Container"_s, Q_Container);
    grdContainer = container.grid(u"grdContainer"_s, DS_Container,
                                  {{u"NUMERO_OS"_s, u"Número OS"_s, 140},
                                   {u"NUMERO_CONTAINER"_s, u"Número Container"_s, 160},
                                   {u"DESCRICAO_TIPO_CONTAINER"_s, u"Tipo Container"_s, 200}},
                                  grow());
    grdContainer->setReadOnly(true);
    ui.on(B_AdicionaContainer, [this] { B_AdicionaContainerClick(); });
    ui.on(B_ModificaContainer, [this] { B_ModificaContainerClick(); });
    ui.on(B_ExcluiContainer, [this] { B_ExcluiContainerClick(); });
    ui.on(grdContainer, &QAbstractItemView::doubleClicked, [this] { B_ModificaContainerClick(); });
    F_Nota_Avulsa_Detalhe_Container = Container = new TF_Nota_Avulsa_Detalhe_Container(this);
    grdDivergencias = divergencias.grid(u"grdDivergencias"_s, DS_Divergencias, {{u"DIVERGENCIA"_s, u"Descrição"_s, 700}}, grow());

    // The freight box is bound here, after its list source exists. It stores CODIGO, which is "C",
    // "F" or the number as text, in TIPO_FRETE, and shows DESCRICAO.
    cbTipoFrete->setDataSource(fonte);
    cbTipoFrete->setDataField(u"TIPO_FRETE"_s);
    cbTipoFrete->setListSource(DS_ModalidadeFrete);
    cbTipoFrete->keyField = u"CODIGO"_s;
    cbTipoFrete->listField = u"DESCRICAO"_s;

    FirstTabField = edtEspecie;
    // The category at the moment of entry is kept so that edtCategoriaExit can tell a change from
    // a mere pass through the field. Without it, leaving the category of a stored note would
    // number that note again.
    edtCategoria->onEnter = [this](QWidget&) { OldCategoria = lista_->Q_Nota_Saida->field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).asFloat(); };
    edtCategoria->onExit = [this](QWidget&) { edtCategoriaExit(); };
    ui.on(b_conferir_nota, [this] { b_conferir_notaClick(); });
    ui.on(B_Cancela, [this] { B_CancelaClick(); });
    ui.on(PageControl1, &QTabWidget::currentChanged, [this](int pagina) { PageControl1Change(pagina); });

    edtCliente->onExit = [this](QWidget&) { edtClienteExit(); };
    edtPropriedade->onExit = [this](QWidget&) { edtPropriedadeExit(); };
    edtEspecie->onExit = [this](QWidget&) { EspecieSerieExit(); };
    edtSerie->onExit = [this](QWidget&) { EspecieSerieExit(); };
    edtPedido->onExit = [this](QWidget&) { edtPedidoExit(); };
    edtTransportadora->onExit = [this](QWidget&) { edtTransportadoraExit(); };
    edtAtividade->onExit = [this](QWidget&) { edtAtividadeExit(); };
    // The weighing at the moment of entry is kept in the same way: edtPesagemExit hands it to
    // PesagemARecarregar with the current one, to decide whether the weights have to be read
    // again.
    edtPesagem->onEnter = [this](QWidget&) { pesagemAnterior = lista_->Q_Nota_Saida->field(u"ID_PESAGEM"_s).asFloat(); };
    edtPesagem->onExit = [this](QWidget&) { edtPesagemExit(); };
    edtNumeroReferenciada->onExit = [this](QWidget&) { NotaReferenciadaExit(); };
    // The description belongs to the list's row and can be written only while that row is in edit,
    // so the exit of a note that is merely being looked at does nothing. The two handlers that
    // follow keep the same rule.
    edtCondicao->onExit = [this](QWidget&) {
        if (editando())
            Descricao("DESCRICAO_CONDICAO_PAGAMENTO", u"SELECT descricao FROM tulva_ven.condicao_pagamento WHERE codigo_condicao_pagamento = :codigo"_s,
                      lista_->Q_Nota_Saida->field(u"CODIGO_CONDICAO_PAGAMENTO"_s).value());
    };
    edtEspecieCobranca->onExit = [this](QWidget&) {
        if (editando())
            Descricao("DESCRICAO_ESPECIE_COBRANCA", u"SELECT descricao FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca = :codigo"_s,
                      lista_->Q_Nota_Saida->field(u"ID_ESPECIE_COBRANCA"_s).value());
    };
    edtIndice->onExit = [this](QWidget&) {
        if (editando())
            Descricao("DESCRICAO_INDICE", u"SELECT descricao FROM tulva_fin.indice WHERE codigo_indice = :codigo"_s,
                      lista_->Q_Nota_Saida->field(u"CODIGO_INDICE"_s).value());
    };
    edtPorto->onExit = [this](QWidget&) {
        if (!edtPorto->text().trimmed().isEmpty())
            Descricao("DESC_PORTO", u"SELECT descricao FROM tulva_ven.porto WHERE sequencial_porto = :codigo"_s,
                      lista_->Q_Nota_Saida->field(u"SEQUENCIAL_PORTO"_s).value());
    };

    // The lookups, by their buttons and F3 in their fields.
    const auto empresa = [this] { return platform::Params{{u"empresa"_s, lista_->Q_Nota_Saida->field(u"CODIGO_EMPRESA"_s).value()}}; };
    // The conditions are functions because the answer is needed when F3 is pressed, not while the
    // window is built. The empresa lambda above works the same way: it reads the company of the
    // row that is current at the click.
    const auto sempre = [] { return true; };
    const auto emEdicao = [this] { return editando(); };
    // The table F3 works from: the button, its field and the condition under which the key may
    // press it. eventFilter searches it, and the loop at the end of this method installs the
    // filter on the fields named here, so a new lookup needs its row in this table as well as its
    // click handler. With "sempre" the lookup opens on a note not being edited too, and Pesquisa
    // then drops the choice.
    pesquisas_ = {
        {b_cliente, edtCliente, emEdicao},
        {b_categoria, edtCategoria, emEdicao},
        {b_transportadora, edtTransportadora, emEdicao},
        {SpeedButton1, edtPropriedade, sempre},
        {b_condicao, edtCondicao, emEdicao},
        {b_especie, edtEspecieCobranca, emEdicao},
        {b_pedido, edtPedido, sempre},
        {b_moeda, edtIndice, sempre},
        {B_pesqCodigoAtividade, edtAtividade, sempre},
        {btnPesagem, edtPesagem, sempre},
        {btnportoEmbarque, edtPorto, sempre},
        {b_ecf, edtEquipamentoECF, sempre},
        {B_Nota_Referencia, edtNumeroReferenciada, emEdicao},
    };
    // The number after the parameters is the column whose value is returned, counted from 1. The
    // customers' code is the second column, hence 2; the properties' is the first, hence 1; the
    // weighing's id is the third, hence 3. Reordering the columns of a lookup's SELECT requires
    // changing the number in its call.
    ui.on(b_cliente, [this] { Pesquisa(edtCliente, QString::fromUtf8(kSqlClientes), {}, 2, true, true); });
    ui.on(b_categoria, [this, empresa] { Pesquisa(edtCategoria, QString::fromUtf8(kSqlCategorias), empresa(), 2, false); });
    ui.on(b_transportadora, [this] { Pesquisa(edtTransportadora, QString::fromUtf8(kSqlTransportadoras), {}, 2, true); });
    ui.on(SpeedButton1, [this] {
        Pesquisa(edtPropriedade, QString::fromUtf8(kSqlPropriedades),
                 {{u"cliente"_s, lista_->Q_Nota_Saida->field(u"CODIGO_CLIENTE"_s).value()}}, 1, true);
    });
    ui.on(b_condicao, [this] { Pesquisa(edtCondicao, QString::fromUtf8(kSqlCondicoes), {}, 2, false); });
    ui.on(b_especie, [this] { Pesquisa(edtEspecieCobranca, QString::fromUtf8(kSqlEspeciesCobranca), {}, 2, true); });
    ui.on(b_pedido, [this, empresa] { Pesquisa(edtPedido, QString::fromUtf8(kSqlPedidos), empresa(), 2, false); });
    ui.on(b_moeda, [this] { Pesquisa(edtIndice, QString::fromUtf8(kSqlIndices), {}, 2, false); });
    ui.on(B_pesqCodigoAtividade, [this] { Pesquisa(edtAtividade, QString::fromUtf8(kSqlAtividades), {}, 1, true, true); });
    ui.on(btnPesagem, [this, empresa] { Pesquisa(edtPesagem, QString::fromUtf8(kSqlPesagens), empresa(), 3, false); });
    ui.on(b_ecf, [this, empresa] { Pesquisa(edtEquipamentoECF, QString::fromUtf8(kSqlEquipamentosEcf), empresa(), 1, true, true); });
    edtEquipamentoECF->onExit = [this](QWidget&) { edtEquipamentoECFExit(); };
    edtNumeroCupom->onExit = [this](QWidget&) { edtNumeroCupomExit(); };
    // A number typed anew no longer names the document found before.
    edtNumeroCupom->onChange = [this](QWidget&) {
        if (editando()) lista_->Q_Nota_Saida->field(u"ID_NOTA_FISCAL_REFERENCIA"_s).setValue(QVariant());
    };
    ui.on(btnPesquisaCupom, [this] { btnPesquisaCupomClick(); });
    ui.on(B_Nota_Referencia, [this] { B_Nota_ReferenciaClick(); });
    ui.on(btnportoEmbarque, [this] { Pesquisa(edtPorto, QString::fromUtf8(kSqlPortos), {}, 1, true); });
    for (const Pesquisa_& p : pesquisas_) p.caixa->installEventFilter(this);
    resize(940, 660);
}

bool TF_Nota_Avulsa_Detalhe::editando() const { return editandoQuery(lista_->Q_Nota_Saida); }

// A closed query answers false, and so does a category that is not found, since the missing value
// converts to 0. The flag is read from the database at each call for the category now in the row,
// so it follows a category just typed and not yet saved.
bool TF_Nota_Avulsa_Detalhe::NFeTrasmitidaForaSistema() const
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    if (!q.active()) return false;
    return banco().scalar(uR"(
SELECT COALESCE(c.nfe_transmitida_fora_sistema, 0) FROM tulva_ven.categoria_pedido c
 WHERE c.sequencial_categoria_pedido = :categoria)"_s,
                          {{u"categoria"_s, q.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).value()}})
               .toInt()
        == 1;
}

// Frees the carrier and the volume fields whatever state they were left in. It does not look at
// ativa_ or at the view-only state, so the caller has to know that the note may be changed; the
// weighing and the freight mode are not touched.
void TF_Nota_Avulsa_Detalhe::habilita_campos_transportadora()
{
    for (platform::DBEdit* e : {edtTransportadora, edtEspecieVolumes, edtQuantidadeVolumes, edtPesoLiquido, edtPesoBruto, edtPlaca,
                                edtUfPlaca})
        frame::HabilitaCampo(e, true);
    b_transportadora->setEnabled(true);
}

// Switches the window between an open and a closed note without writing to the note's row. It goes
// from the coarse to the fine: whole panels first, then the buttons by their own rules. As
// enabling a panel frees its fields, the locks on the customer, on the number and on the discount
// total have to be applied after this method, as FormShow does.
void TF_Nota_Avulsa_Detalhe::AtivaDesativaTela(bool status)
{
    // Set before anything else because the handlers and the Abre methods read ativa_ to decide
    // what may be changed.
    ativa_ = status;
    const LegendasFechamento l = LegendasAtivaDesativa(status);
    b_conferir_nota->setText(l.botao);
    b_conferir_nota->setToolTip(l.dica);
    Fechar1->setText(l.menu);
    frame::HabilitaControles(pnlTopo, status);
    // The line above enabled the whole top panel, category included. If the items are open and the
    // note has some, the category is locked again here.
    TravaCategoriaComItens();
    frame::HabilitaControles(PageControl1, status);
    PageControl1->setEnabled(true); // its pages stay reachable
    for (int i = 0; i < PageControl1->count(); ++i) PageControl1->setTabEnabled(i, true);
    // The titles' buttons follow the presentation and whether the note has titles.
    const bool livre = status && !SomenteLeitura();
    // A query not opened yet counts as having no rows, so the buttons that change or delete stay
    // off. They are set again when the list is read: by AbreTitulos, AbreContainer, AbreDocumentos
    // and AbreDescontos, and by the afterOpen handlers of the items and the tax lines.
    const bool tem = Q_Titulo_Receber && Q_Titulo_Receber->active() && !Q_Titulo_Receber->isEmpty();
    B_AdicionaTitulo->setEnabled(livre);
    B_ModificaTitulo->setEnabled(tem && livre);
    B_ExcluiTitulo->setEnabled(tem && livre);
    // The tax lines' too, an automatic line of an NF-e company never changed by hand.
    const bool linha = Q_Tributacao && Q_Tributacao->active() && !Q_Tributacao->isEmpty()
                       && LinhaTributacaoAlteravel(Q_Tributacao->field(u"ORIGEM"_s).asString(), utiliza_nfe);
    B_AdicionaTributacao->setEnabled(livre);
    B_ModificaTributacao->setEnabled(linha && livre);
    B_ExcluiTributacao->setEnabled(linha && livre);
    const bool temItens = Q_Item_Servico && Q_Item_Servico->active() && !Q_Item_Servico->isEmpty();
    B_AdicionaItem->setEnabled(livre);
    B_ModificaItem->setEnabled(livre && temItens);
    B_ExcluiItem->setEnabled(livre && temItens);
    const bool containers = Q_Container && Q_Container->active() && !Q_Container->isEmpty();
    B_AdicionaContainer->setEnabled(livre);
    B_ModificaContainer->setEnabled(containers && livre);
    B_ExcluiContainer->setEnabled(containers && livre);
    AdicionaDesconto1->setEnabled(livre);
    ExcluiDesconto1->setEnabled(livre && Q_Desconto && Q_Desconto->active() && !Q_Desconto->isEmpty());
    B_AdicionaDocumento->setEnabled(livre);
    B_ExcluiDocumento->setEnabled(livre && Q_NotaSaidaDocumentos && Q_NotaSaidaDocumentos->active()
                                  && !Q_NotaSaidaDocumentos->isEmpty());
}

// Reads the flags of the category now in the row, so a category just chosen must already be in the
// field. A category that is not found gives 0 in the flags and hides the port panel and the
// container page. FormShow calls it for the stored category and edtCategoriaExit for the one
// typed.
void TF_Nota_Avulsa_Detalhe::LeFlagsCategoria()
{
    auto r = banco().exec(uR"(
SELECT COALESCE(c.nfe_transmitida_fora_sistema, 0), c.sub_operacao, COALESCE(c.obrigatorio_titulo_receber, 0),
       COALESCE(c.nota_transferencia_icms, 0), COALESCE(c.informar_os_terceiro, 0)
  FROM tulva_ven.categoria_pedido c WHERE c.sequencial_categoria_pedido = :categoria)"_s,
                          {{u"categoria"_s, lista_->Q_Nota_Saida->field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).value()}});
    const bool ha = r.rowCount() > 0;
    if (ha && r.value(0, 0).toInt() == 1) b_conferir_nota->setEnabled(true);
    Fechar1->setEnabled(true);
    pnlEmbarque->setVisible(ha && r.value(0, 1).toString() == u"EXP");
    // The value 2 means that the category does not allow titles: B_AdicionaTituloClick refuses
    // them, and the automatic titles, the comparison of totals and the question on closing are
    // skipped. Any other value lets them through.
    vObrigatorioTituloReceber = ha ? r.value(0, 2).toInt() : 0;
    NFE_transferencia_icms = ha ? r.value(0, 3).toDouble() : 0;
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Container), ha && r.value(0, 4).toInt() == 1);
}

// Prepares the window for the list's current note. The inputs are gathered first (parameters,
// initial numbers, category flags), ApresentaCabecalho decides from them, and the answers are
// carried out in an order where later steps correct earlier ones: the open or closed presentation,
// then the customer's lock, then the numbering's. The discounts and the items are opened last,
// because their buttons depend on ativa_.
void TF_Nota_Avulsa_Detalhe::FormShow()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    // Forgets the number proposed to the note shown before. Otherwise a new note with the same
    // category and number could be taken by edtCategoriaExit as already numbered.
    numeroProposto = QVariant();
    categoriaNumerada_ = 0;
    // These three values are read for the company EmpresaAtual gives, while Q_Parametros further
    // down is bound to the CODIGO_EMPRESA of the note itself. A company without a parameters row
    // gives 0 for the two numbers and a null for the order setting.
    auto p = banco().exec(u"SELECT p.utiliza_nfe, p.identificacao_ambiente_nfe, p.exibir_pedido_nota_avulsa FROM tulva_ven.parametros p WHERE p.codigo_empresa = :empresa"_s,
                          {{u"empresa"_s, frame::EmpresaAtual(banco())}});
    utiliza_nfe = p.rowCount() > 0 ? p.value(0, 0).toInt() : 0;
    tipo_ambiente = p.rowCount() > 0 ? p.value(0, 1).toInt() : 0;
    const QVariant exibirPedido = p.rowCount() > 0 ? p.value(0, 2) : QVariant();
    MainTable = &q;
    // Species, series and number as the note has them on arrival. EspecieSerieExit compares what
    // is typed with them, so that going back to the original species and series does not ask for a
    // next number. PageControl1Change takes them again after it has saved the note.
    serie_inicial = q.field(u"SERIE"_s).asString();
    especie_inicial = q.field(u"ESPECIE"_s).asString();
    nota_inicial = q.field(u"NOTA_SAIDA"_s).asFloat();
    LeFlagsCategoria();

    PageControl1->setCurrentWidget(TS_Corpo);
    Q_Parametros->close();
    Q_Parametros->bind(u"EMPRESA"_s, q.field(u"CODIGO_EMPRESA"_s).value());
    Q_Parametros->open();
    // Without a parameters row, or without the column asked for, the answer is a null value, which
    // the toInt calls below turn into 0. A null is thus the same as a setting that is switched
    // off.
    const auto parametro = [this](const char* c) {
        platform::Field* f = Q_Parametros->isEmpty() ? nullptr : Q_Parametros->findField(QString::fromLatin1(c));
        return f ? f->value() : QVariant();
    };
    Q_ModalidadeFrete->close();
    // A null version is bound as null so that the query's own default, 3.10, applies. The query
    // compares the first character with '3': 3.10 gives '3', which is not greater, so just the
    // modes 0 to 4 and 9 are offered; 4.00 gives '4' and all the modes are.
    Q_ModalidadeFrete->bind(u"VERSAO"_s, parametro("VERSAO_XML_NFE").isNull() ? QVariant() : QVariant(parametro("VERSAO_XML_NFE").toString()));
    Q_ModalidadeFrete->open();
    Q_UF->close();
    Q_UF->bind(u"SEQUENCIAL_NOTA_SAIDA"_s, q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    Q_UF->open();

    EntradaApresentacao e;
    e.controlaNumeracao = parametro("CONTROLA_NUMERACAO_NOTA").toInt();
    e.utilizaNfe = utiliza_nfe;
    e.tipoAmbiente = tipo_ambiente;
    e.utilizaSeloFiscal = parametro("UTILIZA_SELO_FISCAL").toInt();
    e.visualizaNumeroComplemento = frame::LeConfig(banco(), u"visualiza_numero_complemento"_s).toInt();
    e.calculoFaturamento = frame::LeConfig(banco(), u"calculo_faturamento"_s).toString();
    // -1 tells the rule that the setting is null or the company has no parameters row, a case that
    // a plain 0 could not be told from.
    e.exibirPedido = exibirPedido.isNull() ? -1 : exibirPedido.toInt();
    e.inserindo = q.state() == platform::DatasetState::Insert;
    e.situacao = q.field(u"SITUACAO"_s).asString();
    e.situacaoNota = q.field(u"SITUACAO_NOTA"_s).asString();
    e.foraSistema = NFeTrasmitidaForaSistema();
    const ApresentacaoCabecalho a = ApresentaCabecalho(e);

    B_Cancela->setEnabled(a.cancelaHabilitado);
    // Remembered for FormActivate, which may turn the button on again after the base class has
    // applied the view-only state.
    cancelaVisivel_ = a.cancelaVisivel;
    EscondeBotao(B_Cancela, !a.cancelaVisivel);
    edtSeloFiscal->setVisible(a.seloVisivel);
    lblSeloFiscal->setVisible(a.seloVisivel);
    edtSeloFiscal->setEnabled(a.seloVisivel);
    if (a.seloVisivel) edtSeloFiscal->setInputMask(u"0000000 0"_s);
    edtNumeroComplemento->setVisible(a.complementoVisivel);
    lblA->setVisible(a.complementoVisivel);
    edtPlaca->setInputMask(u"aaa 9a99;0;_"_s);
    chkNotaManual->setVisible(a.notaImpressaVisivel);
    // The answer has three values: 1 shows the order panel, 0 hides it, and a negative one leaves
    // it as it is.
    if (a.pedidoVisivel >= 0) pnlPedido->setVisible(a.pedidoVisivel == 1);
    if (!a.observacaoAdicional.isEmpty()) q.field(u"OBSERVACOES_ADICIONAIS"_s).setValue(a.observacaoAdicional);
    AplicaCategoria();
    if (PainelCupomFiscal->isVisible() && q.state() == platform::DatasetState::Edit) {
        const QString nfe = banco().scalar(uR"(
SELECT nf.situacao FROM tulva_nfe.nota_fiscal nf JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
 WHERE ns.sequencial_nota_saida = :nota)"_s,
                                           {{u"nota"_s, q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}})
                                .toString();
        for (QWidget* c : std::initializer_list<QWidget*>{edtEquipamentoECF, edtNumeroCupom, static_cast<QWidget*>(edtDataCupom)})
            frame::HabilitaCampo(c, nfe != u"A");
    }
    AtivaDesativaTela(a.ativa);
    AtualizaAcessoCliente(); // after the presentation, which would free the customer again
    if (!a.ativa) frame::HabilitaCampo(edtCliente, false);
    // The numbering's lock after the open/closed presentation, which would make the number
    // editable again: a note numbered by the parameters or by the NF-e counter keeps the system's.
    if (a.numeracaoBloqueada) {
        for (platform::DBEdit* c : {edtNota, edtEspecie, edtSerie, edtChaveAcesso}) frame::HabilitaCampo(c, false);
        if (edtCategoria->isEnabled() && !edtCategoria->isReadOnly()) edtCategoria->setFocus();
    } else if (a.ativa) {
        for (platform::DBEdit* c : {edtNota, edtEspecie, edtSerie}) frame::HabilitaCampo(c, true);
    }
    valida_cfop = q.field(u"VALIDA_CFOP"_s).asInteger();
    // The note's discount is not typed in its total: it comes from the list of discounts, which
    // Calcula_Valores sums. The lock stands after AtivaDesativaTela, which would make the field
    // editable again.
    frame::HabilitaCampo(edtDescontoValor, false);
    AbreDescontos();
    AbreItens();
}

// Reads the category's flags into members and shows the panels AplicaCategoriaRegra asks for. It
// can be run again for the same category, and edtCategoriaExit does so before and after the
// numbering. A category that is not found counts as having its flags at 0. While the row is in
// edit, it also writes the category's OPERACAO, or null if there is none.
void TF_Nota_Avulsa_Detalhe::AplicaCategoria()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    auto r = banco().exec(uR"(
SELECT COALESCE(c.nota_complemento, 0), COALESCE(c.nota_servico_eletronica, 0), COALESCE(c.cupom_fiscal_referenciado, 0),
       c.operacao, COALESCE(c.informar_ref_nfe, 0), COALESCE(c.obrigatorio_titulo_receber, 0), COALESCE(c.nfe_produtor_rural, 0)
  FROM tulva_ven.categoria_pedido c WHERE c.sequencial_categoria_pedido = :categoria)"_s,
                          {{u"categoria"_s, q.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).value()}});
    const bool ha = r.rowCount() > 0;
    const auto v = [&](int c) { return ha ? r.value(0, c).toInt() : 0; };
    // The members are filled by position and their order is not the query's: they take the columns
    // nota_complemento (0), cupom_fiscal_referenciado (2), informar_ref_nfe (4) and
    // nota_servico_eletronica (1). A flag added to the SELECT in the middle would shift these
    // indexes.
    FlagsCategoria f{v(0), v(2), v(4), v(1)};
    NOTA_SERVICO_ELETRONICA = v(1);
    vObrigatorioTituloReceber = v(5);
    NFE_PRODUTOR_RURAL = v(6);
    vCategoria = v(6);
    const PaineisCategoria p = AplicaCategoriaRegra(f);
    if (editando()) q.field(u"OPERACAO"_s).setValue(ha ? r.value(0, 3) : QVariant());
    if (p.mostraAtividade) pnlAtividade->setVisible(true);
    PainelNotaReferencia->setVisible(p.notaReferencia);
    PainelCupomFiscal->setVisible(p.cupomFiscal);
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Documentos), p.documentosReferenciados);
    resize(width(), p.altura);
    // What was typed for a coupon under the former category would otherwise stay in the row and be
    // stored with the note. The fields are cleared only while the row is in edit, and one that is
    // null already is not written.
    if (p.limpaCupom && editando())
        for (const char* c : {"SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL", "CODIGO_PDV", "NOME_PDV"})
            if (!q.field(QString::fromLatin1(c)).isNull()) q.field(QString::fromLatin1(c)).setValue(QVariant());
}

// Brings the note into line with the category just left. The description comes first, then the
// numbering for a new note or a changed category, then the panels and flags, then the lock on the
// number, and last the values the category proposes for the referenced note and for the rural
// producer. The steps build on one another: the numbering needs the flags, and the proposals read
// the species and series that the numbering has left in the row.
void TF_Nota_Avulsa_Detalhe::edtCategoriaExit()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    // A code that does not exist, is inactive or does not allow manual notes gives no row, so the
    // description becomes blank. The code itself stays in the field.
    if (editando())
        q.field(u"DESCRICAO_CATEGORIA"_s)
            .setValue(banco().scalar(uR"(
SELECT c.descricao FROM tulva_ven.categoria_pedido c
 WHERE c.sequencial_categoria_pedido = :categoria AND c.permite_nota_avulsa = 1 AND COALESCE(c.ativa, 1) = 1)"_s,
                                     {{u"categoria"_s, q.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).value()}}));
    NewCategoria = q.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).asFloat();
    // A new note is numbered when its category is left, but not again for the category it was
    // already numbered by while that number stands: every draw of the NF-e counter spends a
    // number, and a number spent without a note is a gap in the company's sequence.
    const bool jaNumerada = !numeroProposto.isNull() && NewCategoria == categoriaNumerada_
                            && q.field(u"NOTA_SAIDA"_s).value() == numeroProposto;
    // Suppose category 12 gave the new note number 501. Leaving the field again with 12 and 501 in
    // place makes jaNumerada true and draws nothing. With category 15 chosen, or 501 replaced by
    // another number, it is false and the note is numbered again.
    const bool inserindo = q.state() == platform::DatasetState::Insert && !jaNumerada;
    const bool mudou = q.state() == platform::DatasetState::Edit && NewCategoria != OldCategoria;
    if (!q.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).isNull() && (inserindo || mudou)) {
        AplicaCategoria(); // the category's flags the numbering reads
        // The flag decides which of the list's two routines numbers the note. Both work on the
        // list's current row, so the number is read back from NOTA_SAIDA below rather than
        // returned. A category without the flag, or one not found, goes through the second.
        const int semValidade = banco().scalar(uR"(
SELECT COALESCE(c.gera_doc_sem_validade_fiscal, 0) FROM tulva_ven.categoria_pedido c WHERE c.sequencial_categoria_pedido = :categoria)"_s,
                                               {{u"categoria"_s, NewCategoria}})
                                    .toInt();
        if (semValidade == 1) lista_->ValidarCategoria_SemValidacao();
        else lista_->ValidarCategoria_ComValidacao();
        // The number and the category it was drawn for are kept as a pair. Both must still match
        // at the next exit for the draw to be skipped.
        numeroProposto = q.field(u"NOTA_SAIDA"_s).value();
        categoriaNumerada_ = NewCategoria;
    }
    // Stands outside the branch because a pass that numbers nothing must still show the panels of
    // the category.
    AplicaCategoria();
    // The port panel, the titles' flag and the container page follow the category chosen, not
    // only the one the note had when shown: an export note typed anew is checked for its port.
    LeFlagsCategoria();
    // The number is the system's for a company numbered by its parameters or an NF-e company in
    // production, unless the category's notes are transmitted outside the system.
    const bool foraSistema = NFeTrasmitidaForaSistema();
    // With CONTROLA_NUMERACAO_NOTA at 0, a company with utiliza_nfe 1 and tipo_ambiente 1 has the
    // fields locked; the same company with another tipo_ambiente has them free. A category
    // transmitted outside the system has them free in either case, since that test comes first.
    const bool bloqueia = !foraSistema
                          && ((Q_Parametros->active() && !Q_Parametros->isEmpty()
                               && Q_Parametros->field(u"CONTROLA_NUMERACAO_NOTA"_s).asInteger() == 1)
                              || (utiliza_nfe == 1 && tipo_ambiente == 1));
    // A closed note is left alone: its fields are already locked, and freeing them here would open
    // a note that may not be changed.
    if (ativa_)
        for (platform::DBEdit* c : {edtNota, edtEspecie, edtSerie, edtChaveAcesso}) frame::HabilitaCampo(c, !bloqueia);
    // isHidden tells whether the panel itself was hidden by the category. isVisible would also be
    // false while another page is in front, and the proposed values would then be missed.
    if (editando() && !PainelNotaReferencia->isHidden())
        for (const auto& [coluna, valor] : ReferenciaDaCategoria(q.field(u"ESPECIE_REFERENCIADA"_s).value(),
                                                                 q.field(u"SERIE_REFERENCIADA"_s).value(), q.field(u"ESPECIE"_s).value(),
                                                                 q.field(u"SERIE"_s).value(), q.field(u"FINALIDADE_EMISSAO"_s).value()))
            q.field(coluna).setValue(valor);
    // Comes after the numbering because these species and series replace the ones the numbering
    // put in the row.
    if (editando() && NFE_PRODUTOR_RURAL == 1 && Q_Parametros->active() && !Q_Parametros->isEmpty()) {
        q.field(u"ESPECIE"_s).setValue(Q_Parametros->field(u"ESPECIE_NFE_SAI_PRODUTOR_RURAL"_s).value());
        q.field(u"SERIE"_s).setValue(Q_Parametros->field(u"SERIE_NFE_SAI_PRODUTOR_RURAL"_s).value());
    }
    // The category now counts as the known one, so leaving the field a second time without a
    // change does not number a stored note again.
    OldCategoria = NewCategoria;
}

// Adds to n what only the window knows: the category's flags held in members, which panels the
// category shows, and texts as they were typed. The other members of n stay as the caller gave
// them, so the values of the row have to be filled in by whoever calls this.
void TF_Nota_Avulsa_Detalhe::PreencheNota(NotaParaGravar& n) const
{
    n.vCategoria = vCategoria;
    n.nfeTransferenciaIcms = int(NFE_transferencia_icms);
    // The panel's own hidden state is asked, not its visibility on the screen. While the user is
    // on another page isVisible would be false, and the note would be checked as if its category
    // did not ask for this data. The two lines below follow the same rule.
    n.painelNotaReferencia = !PainelNotaReferencia->isHidden();
    n.painelCupomFiscal = !PainelCupomFiscal->isHidden();
    n.pnlEmbarque = !pnlEmbarque->isHidden();
    n.equipamentoEcf = edtEquipamentoECF->text().trimmed();
    n.numeroCupomTexto = edtNumeroCupom->text().trimmed();
    // A blank date is handed over as the empty mask, two blanks, a slash, two blanks, a slash and
    // four blanks, and not as an empty string. Code that tests this member for a missing date has
    // to compare it with that text.
    n.dataCupomTexto = edtDataCupom->isBlank() ? u"  /  /    "_s : edtDataCupom->text();
    n.propriedadeRural = edtPropriedade->text().trimmed();
}

// Takes the user to the place of a refusal. Page 0 is the note's body; another number leaves the
// page as it is. foco is one of the names listed below, and an unknown name, or a field that is
// hidden or disabled, just leaves the focus where it was.
void TF_Nota_Avulsa_Detalhe::MostraRecusa(int pagina, const QString& foco)
{
    if (pagina == 0) {
        // Changing the page would otherwise run PageControl1Change, which saves a note in edit:
        // the save just refused would start again from inside its own refusal.
        const QSignalBlocker semTroca(PageControl1);
        PageControl1->setCurrentWidget(TS_Corpo);
    }
    QWidget* controle = foco == u"serie"                ? static_cast<QWidget*>(edtSerie)
                        : foco == u"categoria"          ? edtCategoria
                        : foco == u"nota_referencia"    ? edtNumeroReferenciada
                        : foco == u"equipamento_ecf"    ? edtEquipamentoECF
                        : foco == u"numero_cupom"       ? edtNumeroCupom
                        : foco == u"data_cupom"         ? static_cast<QWidget*>(edtDataCupom)
                                                        : nullptr;
    if (controle && controle->isEnabled() && controle->isVisible()) controle->setFocus();
}

// Stores the header and puts it back in edit, so that child rows have a stored note to refer to
// and the user can go on typing. On a note not being edited it does nothing, so the callers need
// not test. If Grava throws, Altera is not reached, and neither is the caller's next step.
void TF_Nota_Avulsa_Detalhe::GravaEEdita()
{
    if (editando()) {
        Grava();
        Altera();
    }
}

// Runs when the page has already changed, so a refusal has to move back to the first page. The
// page number is not used; the current widget is compared instead, which does not depend on the
// order of the pages or on hidden ones. The lists behind the pages are read on arrival, after the
// header has been saved.
void TF_Nota_Avulsa_Detalhe::PageControl1Change(int)
{
    if (!lista_->Q_Nota_Saida->active()) return;
    if (edtCliente->text().trimmed().isEmpty()) {
        platform::Messages::padrao(u"Cliente não informado, não é permitido mudar de aba antes de informar o cliente!"_s,
                                   QMessageBox::Information);
        // Moving back changes the page once more. Without the block this handler would run again,
        // find the customer still empty and show the message a second time.
        const QSignalBlocker semTroca(PageControl1);
        PageControl1->setCurrentWidget(TS_Corpo);
        return;
    }
    platform::Query& q = *lista_->Q_Nota_Saida;
    // The pages depend on the stored note, so a header in edit is saved before its lists are read.
    // The species, series and number just stored become the new starting point for
    // EspecieSerieExit.
    if (editando()) {
        GravaEEdita();
        serie_inicial = q.field(u"SERIE"_s).asString();
        especie_inicial = q.field(u"ESPECIE"_s).asString();
        nota_inicial = q.field(u"NOTA_SAIDA"_s).asFloat();
    }
    if (PageControl1->currentWidget() == TS_Tributacao) {
        // Reprocessing is for Brazilian companies only.
        B_Reprocessar->setVisible(PaisEmpresa() == u"55");
        AbreTributacao();
    }
    if (PageControl1->currentWidget() == TS_Container) AbreContainer();
    if (PageControl1->currentWidget() == TS_Documentos) AbreDocumentos();
    if (PageControl1->currentWidget() == TS_Titulos) {
        // The titles are read before anything is generated, because it is the empty list that lets
        // the generation run. A note that already has a title gets no others here, however often
        // the page is visited.
        AbreTitulos();
        // A note of a category that allows titles and has none gets its condition's titles.
        if (vObrigatorioTituloReceber != 2 && Q_Titulo_Receber->isEmpty()) {
            // The generated titles are committed in a unit of their own and then read again, since
            // the list was opened while there were none.
            platform::Transaction t(banco());
            banco().execute(u"CALL tulva_mat_pkg_nota_saida.gerar_titulo_nota_saida_avulsa(:nota)"_s,
                            {{u"nota"_s, q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
            t.commit();
            AbreTitulos();
        }
    }
    if (PageControl1->currentWidget() == TS_Divergencias) {
        Q_Divergencias->close();
        Q_Divergencias->bind(u"SEQUENCIAL_NOTA_SAIDA"_s, q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
        Q_Divergencias->open();
    }
}

// Validates the note in the database and counts the differences recorded. The procedure works on
// what is stored, so the header must be applied before this call. No transaction is opened here:
// the call belongs to the caller's unit, and a rollback there also undoes the rows the validation
// wrote.
int TF_Nota_Avulsa_Detalhe::ContaDivergencias()
{
    const QVariant nota = lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    banco().execute(u"CALL tulva_mat_pkg_nota_saida.validar_nota_avulsa(:nota)"_s, {{u"nota"_s, nota}});
    return banco().scalar(u"SELECT count(*) FROM tulva_mat.nota_saida_divergencia WHERE sequencial_nota_saida = :nota"_s,
                          {{u"nota"_s, nota}})
        .toInt();
}

// One button for two directions, chosen by ativa_. A closed note is reopened and stays in the
// window. An open note is stored, validated and closed for emission; without differences the
// window closes, and with them it stays in edit on the page that lists them.
void TF_Nota_Avulsa_Detalhe::b_conferir_notaClick()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    if (!ativa_) {
        // Reopen: the note back to open.
        if (!editando()) q.edit();
        q.field(u"SITUACAO"_s).setValue(QVariant());
        q.field(u"SITUACAO_NOTA"_s).setValue(u"P"_s);
        GravaEEdita();
        AtivaDesativaTela(true);
        // AtivaDesativaTela has just freed the whole top panel, the customer included. The
        // customer of a note that has titles must be locked again, so this call comes after it.
        AtualizaAcessoCliente();
        return;
    }
    // Close for emission, one unit: the row as typed, the divergence check, the situation, the
    // outside-system authorisation and the freight shared over the items are committed together,
    // so a failure in any leaves the note as it was before the click.
    const bool foraSistema = NFeTrasmitidaForaSistema();
    const QVariant nota = q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    Fechamento f;
    bool aplicou = false;
    {
        platform::Transaction unidade(banco());
        try {
            if (editando()) {
                ExecutaOnExit();
                q.post();
                q.applyUpdates();
                // The row is applied here directly and not through Grava, so the step that marks a
                // paper note as issued has to be called by hand. It stands before the commit so
                // that the mark and the row are stored or undone together.
                if (OnCommit) OnCommit(0);
                aplicou = true;
            }
            f = SituacaoAoFechar(ContaDivergencias(), foraSistema);
            if (!f.divergente) {
                banco().execute(u"UPDATE tulva_mat.nota_saida SET situacao = :situacao WHERE sequencial_nota_saida = :nota"_s,
                                {{u"situacao"_s, f.situacao}, {u"nota"_s, nota}});
                // Notes of such a category are not transmitted from here, so their electronic
                // document is marked 'A' directly. The key, series, company and number together
                // pick out the document of this note, with tipo_documento 1.
                if (foraSistema)
                    banco().execute(uR"(
UPDATE tulva_nfe.nota_fiscal SET situacao = 'A'
 WHERE sequencial_nota = :nota AND serie = :serie AND codigo_empresa = :empresa AND numero_documento = :numero
   AND tipo_documento = 1)"_s,
                                    {{u"nota"_s, nota}, {u"serie"_s, q.field(u"SERIE"_s).value()},
                                     {u"empresa"_s, q.field(u"CODIGO_EMPRESA"_s).value()},
                                     {u"numero"_s, q.field(u"NOTA_SAIDA"_s).value()}});
            }
            // The freight is shared over the items whether or not differences were found, as it
            // does not depend on the outcome of the check. A note without a freight above 0 skips
            // the call.
            if (q.field(u"FRETE"_s).asFloat() > 0)
                banco().execute(u"CALL tulva_mat_pkg_item_nota_servico.rateio_valor_frete(:nota)"_s, {{u"nota"_s, nota}});
            unidade.commit();
        } catch (...) {
            // The rollback and the return to edit are each guarded, so that a failure in one of
            // them does not hide the error that brought the code here. throw then passes that
            // first error on.
            try { unidade.rollback(); } catch (...) {}
            try { Altera(); } catch (...) {}
            throw;
        }
    }
    // The row's pending changes are given up only now, after the database has committed. Done
    // inside the unit, a later failure would roll back the database while the row already counted
    // as stored, and the typed changes would not be sent again.
    if (aplicou) q.commitUpdates();
    // The row shows what was stored, without a change pending.
    q.edit();
    // An empty situation means that SituacaoAoFechar gave none, and the one in the row is then
    // kept. The edit, post and commitRecord around these lines bring the row up to date without
    // leaving it to be sent again.
    if (!f.situacao.isEmpty()) q.field(u"SITUACAO"_s).setValue(f.situacao);
    q.field(u"SITUACAO_NOTA"_s).setValue(f.situacaoNota);
    q.post();
    q.commitRecord();
    if (!f.divergente) {
        close();
        return;
    }
    // With differences the note goes back to edit so that the user can correct it. Moving to the
    // page also runs PageControl1Change, so the note has to be in a state that can be saved by
    // then.
    Altera();
    Q_Divergencias->close();
    Q_Divergencias->bind(u"SEQUENCIAL_NOTA_SAIDA"_s, nota);
    Q_Divergencias->open();
    PageControl1->setCurrentWidget(TS_Divergencias);
}

// The steps are ordered so that nothing changes before the right and the confirmation have been
// tested. An open note is closed for emission next, and its electronic document is cancelled last,
// in a unit of its own.
void TF_Nota_Avulsa_Detalhe::B_CancelaClick()
{
    // Cancelling an NF-e changes the note: it needs the program's update right (an issued note is
    // always shown view-only, so the view-only lock alone cannot be the test).
    if (NO_Update) {
        platform::Messages::padrao(u"Usuário sem permissão para cancelar a Nota Fiscal."_s, QMessageBox::Information);
        return;
    }
    if (platform::Messages::padrao(u"Deseja Cancelar a Nota Fiscal?"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // A note still open goes through the closing first, so it is stored and validated before its
    // document is cancelled.
    if (ativa_) b_conferir_notaClick();
    // The id is read from the table and not from the row in memory, which may have been loaded
    // before the document existed. A note without an electronic document ends here: there is
    // nothing for the procedure to cancel.
    const QVariant id = banco().scalar(u"SELECT id_nota_fiscal FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :nota"_s,
                                       {{u"nota"_s, lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
    if (id.isNull() || !id.isValid()) return;
    platform::Transaction unidade(banco());
    banco().execute(u"CALL tulva_pkg_tulva.set_usuario(tulva.usuario_banco())"_s);
    banco().execute(uR"(
CALL tulva_nfe_pkg_nota_fiscal.cancelar_nfe(
  p_id_nota_fiscal => :id, p_reimprime_nota => 0, p_justificativa => 'Erro na Digitação da Nota Fiscal',
  p_data_cancelamento => CAST(:data AS timestamp), p_motivo_cancelamento => NULL, p_id_recepcao_fisica => NULL,
  p_sequencia_pedido_destino => NULL))"_s,
                    {{u"id"_s, id}, {u"data"_s, frame::DataServidor(banco())}});
    unidade.commit();
    close();
}

// The common end of the exit handlers. The rules answer with a SaidaCampo, and this method carries
// it out in a fixed order: the values, the message, the focus and last the refusal. The values
// come first so that a refusal can also clear fields; the abort comes last because it leaves by an
// exception. Whatever a caller places after this call does not run for a refused value.
void TF_Nota_Avulsa_Detalhe::AplicaSaida(const SaidaCampo& saida)
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    // Values are written only while the row is in edit. On a note that is merely shown, the
    // message and the focus still work, but the row is not touched.
    if (editando())
        for (const auto& [coluna, valor] : saida.valores) q.field(coluna).setValue(valor);
    if (!saida.mensagem.isEmpty()) {
        const QMessageBox::Icon icone = saida.tipo == SaidaCampo::Tipo::Erro    ? QMessageBox::Critical
                                        : saida.tipo == SaidaCampo::Tipo::Aviso ? QMessageBox::Warning
                                                                                : QMessageBox::Information;
        platform::Messages::padrao(saida.mensagem, icone);
    }
    QWidget* foco = saida.foco == u"especie_referenciada"   ? static_cast<QWidget*>(edtEspecieReferenciada)
                    : saida.foco == u"serie_referenciada"   ? edtSerieReferenciada
                    : saida.foco == u"numero_referenciada"  ? edtNumeroReferenciada
                    : saida.foco == u"pesagem"              ? edtPesagem
                    : saida.foco == u"pedido"               ? edtPedido
                    : saida.foco == u"equipamento_ecf"      ? edtEquipamentoECF
                                                            : nullptr;
    if (foco && foco->isVisible() && foco->isEnabled()) foco->setFocus();
    if (saida.recusa) platform::abortSilently();
}

// sql must take one parameter, :codigo, and give one value. A null code clears the description
// without asking the database, and a code that is not found clears it too, since no value comes
// back. The list's row has to be in edit, which the callers see to.
void TF_Nota_Avulsa_Detalhe::Descricao(const char* coluna, const QString& sql, const QVariant& codigo)
{
    lista_->Q_Nota_Saida->field(QString::fromLatin1(coluna))
        .setValue(codigo.isNull() ? QVariant() : banco().scalar(sql, {{u"codigo"_s, codigo}}));
}

// Decides whether the rural property is hidden, shown but locked, or open for typing. The two
// EXISTS tell whether the customer's entity is of type 5 or of type 9, and RegraPropriedade weighs
// them with a configuration value and the company's line of business. A customer that is not found
// counts as neither type.
void TF_Nota_Avulsa_Detalhe::AcessoPropriedadeCliente()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    auto r = banco().exec(uR"(
SELECT EXISTS (SELECT 1 FROM tulva_ven.relacionamento_entidade re
                 JOIN tulva_ven.tipo_entidade te ON te.id_tipo_entidade = re.id_tipo_entidade
                WHERE re.id_entidade = c.id_entidade AND te.codigo_tipo_entidade = 5),
       EXISTS (SELECT 1 FROM tulva_ven.relacionamento_entidade re
                 JOIN tulva_ven.tipo_entidade te ON te.id_tipo_entidade = re.id_tipo_entidade
                WHERE re.id_entidade = c.id_entidade AND te.codigo_tipo_entidade = 9)
  FROM tulva_fin.cliente c WHERE c.codigo_cliente = :cliente)"_s,
                          {{u"cliente"_s, q.field(u"CODIGO_CLIENTE"_s).value()}});
    const AcessoPropriedade a = RegraPropriedade(frame::LeConfig(banco(), u"calculo_faturamento"_s).toString(),
                                                 frame::RamoAtividadeEmpresa(banco(), q.field(u"CODIGO_EMPRESA"_s).asFloat()),
                                                 r.rowCount() > 0 && r.value(0, 0).toBool(), r.rowCount() > 0 && r.value(0, 1).toBool());
    // All four controls of the property are hidden or shown together. The lock is set only when
    // they are shown, as a hidden field cannot be typed in.
    const bool esconde = a == AcessoPropriedade::Esconde;
    for (QWidget* w : std::initializer_list<QWidget*>{lblPropriedade, edtPropriedade, SpeedButton1, edtDescricaoPropriedade})
        w->setVisible(!esconde);
    if (!esconde) {
        frame::HabilitaCampo(edtPropriedade, a == AcessoPropriedade::Habilita);
        SpeedButton1->setEnabled(a == AcessoPropriedade::Habilita);
    }
}

// Three cases reach the rule: no code, a code without a customer, and a customer that was read.
// The optional stays empty in the first two, and the separate flag tells them apart. The property
// follows at the end, because it depends on the customer that has been accepted.
void TF_Nota_Avulsa_Detalhe::edtClienteExit()
{
    if (!editando()) return;
    platform::Query& q = *lista_->Q_Nota_Saida;
    const QVariant codigo = q.field(u"CODIGO_CLIENTE"_s).value();
    std::optional<ClienteLido> cliente;
    if (!codigo.isNull()) {
        auto r = banco().exec(u"SELECT c.razao_social, c.uf, c.id_entidade FROM tulva_fin.cliente c WHERE c.codigo_cliente = :cliente"_s,
                              {{u"cliente"_s, codigo}});
        // A customer without an entity counts as inactive: the null test comes first, and && then
        // skips the call to EntidadeAtiva.
        if (r.rowCount() > 0)
            cliente = ClienteLido{r.value(0, 0).toString(), r.value(0, 1).toString(),
                                  !r.value(0, 2).isNull() && frame::EntidadeAtiva(banco(), r.value(0, 2).toDouble()) == 1};
    }
    // The property is locked before AplicaSaida, which may leave by an exception: after that,
    // AcessoPropriedadeCliente would not run to do it.
    if (codigo.isNull()) {
        frame::HabilitaCampo(edtPropriedade, false);
        SpeedButton1->setEnabled(false);
    }
    AplicaSaida(SaidaCliente(!codigo.isNull(), cliente));
    AcessoPropriedadeCliente();
}

// The property is looked up together with the customer, so the code of a property that belongs to
// another customer finds no row and leaves the description blank. Without a customer nothing is
// looked up.
void TF_Nota_Avulsa_Detalhe::edtPropriedadeExit()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    if (!editando() || q.field(u"CODIGO_CLIENTE"_s).isNull()) return;
    q.field(u"DESCRICAO"_s).setValue(q.field(u"ID_PROPRIEDADE_RURAL"_s).isNull() ? QVariant() : banco().scalar(uR"(
SELECT p.descricao FROM tulva_ven.v_propriedade_rural p JOIN tulva_fin.cliente c ON c.id_entidade = p.id_entidade
 WHERE c.codigo_cliente = :cliente AND p.id_propriedade_rural = :propriedade)"_s,
        {{u"cliente"_s, q.field(u"CODIGO_CLIENTE"_s).value()}, {u"propriedade"_s, q.field(u"ID_PROPRIEDADE_RURAL"_s).value()}}));
}

// Proposes the number when the species or the series changes, for companies whose numbering is
// controlled by the parameters. With the species and series the note arrived with, no next number
// is asked for: 0 is passed, along with nota_inicial. A note that came as series 1, number 300,
// gets the next number of series 2 when 2 is typed, and back on 1 the rule receives 300 and 0.
void TF_Nota_Avulsa_Detalhe::EspecieSerieExit()
{
    if (!editando()) return;
    platform::Query& q = *lista_->Q_Nota_Saida;
    const bool controla = Q_Parametros->active() && !Q_Parametros->isEmpty()
                          && Q_Parametros->field(u"CONTROLA_NUMERACAO_NOTA"_s).asInteger() == 1;
    if (!controla) return;
    const QString especie = q.field(u"ESPECIE"_s).asString(), serie = q.field(u"SERIE"_s).asString();
    const qint64 proximo = especie == especie_inicial && serie == serie_inicial
                               ? 0
                               : ProximoNumeroNota(banco(), q.field(u"CODIGO_EMPRESA"_s).asFloat(), especie, serie);
    if (auto numero = NumeroPorEspecieSerie(controla, especie, serie, especie_inicial, serie_inicial, nota_inicial, proximo)) {
        q.field(u"NOTA_SAIDA"_s).setValue(*numero);
        // Remembered as the system's proposal, so that edtCategoriaExit recognises the number and
        // does not draw another for the same category.
        numeroProposto = *numero;
    }
}

// Accepts an order by its typed number, among those of the note's company that are in none of the
// situations F, C and R. The number is compared as text, so something that is not a number simply
// finds nothing instead of making the statement fail. If several orders share the number, the one
// with the lowest sequencial_pedido is taken.
void TF_Nota_Avulsa_Detalhe::edtPedidoExit()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    const QString numero = edtPedido->text().trimmed();
    if (!editando() || numero.isEmpty()) return;
    auto r = banco().exec(uR"(
SELECT p.sequencial_pedido, p.sequencial_romaneio, p.data_emissao FROM tulva_ven.pedido p
 WHERE CAST(p.numero_pedido AS text) = :numero AND p.codigo_empresa = :empresa AND COALESCE(p.situacao, ' ') NOT IN ('F', 'C', 'R')
 ORDER BY p.sequencial_pedido LIMIT 1)"_s,
                          {{u"numero"_s, numero}, {u"empresa"_s, q.field(u"CODIGO_EMPRESA"_s).value()}});
    AplicaSaida(SaidaPedido(r.rowCount() > 0 ? std::optional<PedidoLido>(PedidoLido{r.value(0, 0), r.value(0, 1), r.value(0, 2)})
                                             : std::nullopt));
}

// Reads the carrier's name and whether its entity is active, and leaves the judgement to
// SaidaTransportadora. A null code finds no row, so the rule gets a null name; a carrier without
// an entity, like one not found, is asked about as entity 0.
void TF_Nota_Avulsa_Detalhe::edtTransportadoraExit()
{
    if (!editando()) return;
    platform::Query& q = *lista_->Q_Nota_Saida;
    const QVariant codigo = q.field(u"SEQUENCIAL_TRANSPORTADORA"_s).value();
    auto r = banco().exec(u"SELECT t.razao_social, COALESCE(t.id_entidade, 0) FROM tulva_ven.transportadora t WHERE t.sequencial_transportadora = :t"_s,
                          {{u"t"_s, codigo}});
    const QVariant nome = r.rowCount() > 0 ? r.value(0, 0) : QVariant();
    const double entidade = r.rowCount() > 0 ? r.value(0, 1).toDouble() : 0;
    AplicaSaida(SaidaTransportadora(codigo, nome, frame::EntidadeAtiva(banco(), entidade) == 1));
}

// An empty code is accepted and leaves at once. An unknown one is refused with a message, and the
// abort keeps the exit from going on; this check does not depend on the edit state. Only the
// description is written, and only in edit.
void TF_Nota_Avulsa_Detalhe::edtAtividadeExit()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    const QString codigo = edtAtividade->text().trimmed();
    if (codigo.isEmpty()) return;
    auto r = banco().exec(u"SELECT a.descricao FROM tulva_mat.codigo_atividade a WHERE a.codigo_atividade = :codigo"_s,
                          {{u"codigo"_s, codigo}});
    if (r.rowCount() == 0) {
        platform::Messages::padrao(u"Código Atividade não cadastrado!"_s, QMessageBox::Warning);
        platform::abortSilently();
    }
    if (editando()) q.field(u"DESCRICAO_COD_ATIVIDADE"_s).setValue(r.value(0, 0));
}

// Brings the weights and the plate of a weighing into the note when the weighing has changed.
// PesagemARecarregar is asked before the query, so passing through the field without a change does
// not overwrite weights corrected by hand.
void TF_Nota_Avulsa_Detalhe::edtPesagemExit()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    const QVariant id = q.field(u"ID_PESAGEM"_s).value();
    // The weighing kept on entry is a plain number in which 0 stands for none. It is turned back
    // into a null here, so that the rules compare like with like.
    const QVariant anterior = pesagemAnterior == 0 ? QVariant() : QVariant(pesagemAnterior);
    if (!PesagemARecarregar(anterior, id, edtPesagem->isReadOnly())) return;
    auto r = banco().exec(u"SELECT p.peso_liquido, p.peso_bruto, p.placa, p.uf_placa, COALESCE(p.cancelado, 0) FROM tulva_pec.pesagem p WHERE p.id_pesagem = :id"_s,
                          {{u"id"_s, id}});
    std::optional<PesagemLida> pesagem;
    if (r.rowCount() > 0) pesagem = PesagemLida{r.value(0, 0), r.value(0, 1), r.value(0, 2), r.value(0, 3), r.value(0, 4).toInt() == 1};
    const SaidaCampo s = SaidaPesagem(anterior, id, edtPesagem->isReadOnly(), pesagem);
    // Remembered only when accepted: after a refusal the next exit is still compared with the last
    // valid weighing and so checks the typed one again. It has to be done before AplicaSaida,
    // which may not return.
    if (!s.recusa) pesagemAnterior = id.toDouble();
    AplicaSaida(s);
}

// Looks for the referenced note by number, species and series within the note's company. The query
// runs only when all three are there; otherwise the optional stays empty and SaidaNotaReferenciada
// judges from the texts themselves what is missing.
void TF_Nota_Avulsa_Detalhe::NotaReferenciadaExit()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    const QString numero = edtNumeroReferenciada->text().trimmed();
    const QString especie = q.field(u"ESPECIE_REFERENCIADA"_s).asString(), serie = q.field(u"SERIE_REFERENCIADA"_s).asString();
    std::optional<NotaReferenciadaLida> nota;
    bool numerico = false;
    // The statement casts the number to numeric, which would fail on a text such as "12a". The
    // conversion is tried here just to set numerico; its result is not used.
    numero.toDouble(&numerico);
    if (numerico && !especie.trimmed().isEmpty() && !serie.trimmed().isEmpty()) {
        auto r = banco().exec(uR"(
SELECT n.especie, n.serie, n.nota_saida, n.id_nota_fiscal, CAST(n.data_emissao AS date) FROM tulva_mat.nota_saida n
 WHERE n.nota_saida = CAST(:numero AS numeric) AND n.especie = :especie AND n.serie = :serie AND n.codigo_empresa = :empresa
 ORDER BY n.sequencial_nota_saida LIMIT 1)"_s,
                              {{u"numero"_s, numero}, {u"especie"_s, especie}, {u"serie"_s, serie},
                               {u"empresa"_s, q.field(u"CODIGO_EMPRESA"_s).value()}});
        if (r.rowCount() > 0) nota = NotaReferenciadaLida{r.value(0, 0), r.value(0, 1), r.value(0, 2), r.value(0, 3), r.value(0, 4)};
    }
    AplicaSaida(SaidaNotaReferenciada(numero, especie, serie, nota));
}

// Looks up the point of sale by its code within the note's company. A code that is empty or not a
// number is not sent to the query, whose cast would fail on it; the rule then receives the code
// without a point of sale.
void TF_Nota_Avulsa_Detalhe::edtEquipamentoECFExit()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    const QString codigo = edtEquipamentoECF->text().trimmed();
    std::optional<PdvLido> pdv;
    bool numerico = false;
    codigo.toDouble(&numerico);
    if (numerico) {
        auto r = banco().exec(u"SELECT p.sequencial_pdv, p.nome FROM tulva_pdv.pdv p WHERE p.codigo_empresa = :empresa AND p.sequencial_pdv = CAST(:codigo AS numeric)"_s,
                              {{u"empresa"_s, q.field(u"CODIGO_EMPRESA"_s).value()}, {u"codigo"_s, codigo}});
        if (r.rowCount() > 0) pdv = PdvLido{r.value(0, 0), r.value(0, 1)};
    }
    const SaidaCampo s = SaidaEquipamentoEcf(codigo, pdv);
    // AplicaSaida writes values only to a row in edit, and this lookup may also be used on a note
    // that is not. A point of sale that was found therefore opens the row first.
    if (pdv && !editando()) q.edit();
    AplicaSaida(s);
}

namespace {

// The referenced note of the outgoing note that holds an electronic document.
std::optional<NotaReferenciadaLida> NotaDoDocumento(platform::Connection& banco, const QVariant& idNotaFiscal)
{
    // Several notes could point to the same electronic document; the order and the limit make the
    // lowest sequencial_nota_saida the answer each time. The columns are in the order in which
    // NotaReferenciadaLida is filled below.
    auto r = banco.exec(uR"(
SELECT n.especie, n.serie, n.nota_saida, n.id_nota_fiscal, n.data_emissao
  FROM tulva_mat.nota_saida n WHERE n.id_nota_fiscal = :id ORDER BY n.sequencial_nota_saida LIMIT 1)"_s,
                        {{u"id"_s, idNotaFiscal}});
    if (r.rowCount() == 0) return std::nullopt;
    return NotaReferenciadaLida{r.value(0, 0), r.value(0, 1), r.value(0, 2), r.value(0, 3), r.value(0, 4)};
}

} // namespace

// Finds the note behind a typed coupon number. The search needs the equipment, the date and a
// number; without them the list of findings stays empty and SaidaCupom learns from the two flags
// what is missing. The rule may also ask for the coupon search to be opened, which is done at the
// end.
void TF_Nota_Avulsa_Detalhe::edtNumeroCupomExit()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    if (!editando()) return;
    const QString numero = edtNumeroCupom->text().trimmed();
    const bool temEquipamento = !q.field(u"SEQUENCIAL_PDV"_s).isNull() && q.field(u"SEQUENCIAL_PDV"_s).asFloat() != 0;
    const bool temData = !q.field(u"DATA_EMISSAO_CUPOM_FISCAL"_s).isNull();
    std::vector<NotaReferenciadaLida> achados;
    bool numerico = false;
    numero.toDouble(&numerico);
    // The number 0 must not reach the query: there it means any number, and the search would
    // return all the coupons of the equipment since that date.
    if (temEquipamento && temData && numerico && numero != u"0") {
        const QVariant id = q.field(u"ID_NOTA_FISCAL_REFERENCIA"_s).value();
        // A document already chosen narrows the search to its own coupon, so a number that occurs
        // more than once still finds the right one. Without a document 0 is passed, which the
        // query takes as any. Typing a new number clears the document first, through the field's
        // onChange.
        auto r = banco().exec(QString::fromUtf8(kSqlCupons), {{u"pdv"_s, q.field(u"SEQUENCIAL_PDV"_s).value()},
                                                             {u"data"_s, q.field(u"DATA_EMISSAO_CUPOM_FISCAL"_s).value()},
                                                             {u"numero"_s, numero},
                                                             {u"id"_s, id.isNull() ? QVariant(0) : id}});
        for (int i = 0; i < r.rowCount(); ++i) {
            // Each coupon as the note it was issued for.
            auto n = NotaDoDocumento(banco(), r.value(i, 5));
            // A coupon whose note is not found is kept as an empty entry. The size of the vector
            // thus stays the number of coupons found, which the rule receives.
            achados.push_back(n.value_or(NotaReferenciadaLida{}));
        }
    }
    // SaidaCupom sees only what was gathered above. AplicaSaida leaves by an exception on a
    // refusal, so the focus and the search below are reached only for an answer that is not one.
    const SaidaCampo s = SaidaCupom(numero, temEquipamento, temData, achados);
    AplicaSaida(s);
    if (s.foco == u"numero_cupom" && edtNumeroCupom->isEnabled()) edtNumeroCupom->setFocus();
    if (s.abrePesquisa) btnPesquisaCupom->click();
}

// Offers the coupons of the equipment from the date on. Both are required before the dialog opens,
// because the query compares with them. The number is cleared first, so that a dialog closed
// without a choice does not leave a number with no document behind it.
void TF_Nota_Avulsa_Detalhe::btnPesquisaCupomClick()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    if (edtNumeroCupom->isEnabled()) edtNumeroCupom->setFocus(Qt::OtherFocusReason);
    if (editando()) q.field(u"NUMERO_CUPOM_FISCAL"_s).setValue(QVariant());
    const QVariant pdv = q.field(u"SEQUENCIAL_PDV"_s).value();
    if (pdv.isNull() || pdv.toString().trimmed().isEmpty() || pdv.toDouble() == 0) {
        platform::Messages::padrao(u"Informe o PDV para realizar a pesquisa dos cupons!"_s, QMessageBox::Information, QMessageBox::Ok,
                                   windowTitle());
        return;
    }
    if (q.field(u"DATA_EMISSAO_CUPOM_FISCAL"_s).isNull()) {
        platform::Messages::padrao(u"Informe a data de emissão realizar a pesquisa dos cupons!"_s, QMessageBox::Information,
                                   QMessageBox::Ok, windowTitle());
        return;
    }
    QVariant resultado;
    frame::TF_PesquisaGlobal2 dialogo(this);
    // The two zeros mean any number and any document, so the whole list since the date is offered.
    // 6 is the position of "Id Nota" in the query, the value NotaDoDocumento needs; a column added
    // before it would change this number.
    dialogo.Open(QString::fromUtf8(kSqlCupons),
                 {{u"pdv"_s, pdv}, {u"data"_s, q.field(u"DATA_EMISSAO_CUPOM_FISCAL"_s).value()}, {u"numero"_s, 0}, {u"id"_s, 0}}, 6,
                 resultado, frame::pgWordSearch, 2, 3);
    if (resultado.isNull() || !resultado.isValid() || !editando()) return;
    const auto n = NotaDoDocumento(banco(), resultado);
    if (!n) return;
    // The rule is used here just for the values it gives for one coupon found: "1" stands in for
    // any number other than zero, and the two flags are true because both were tested above. The
    // real number is written right after.
    for (const auto& [coluna, valor] : SaidaCupom(u"1"_s, true, true, {*n}).valores) q.field(coluna).setValue(valor);
    q.field(u"NUMERO_CUPOM_FISCAL"_s).setValue(n->numero.toString());
}

// Lets the user choose the note to be referenced among those of a customer or supplier with the
// CNPJ of this note's customer. The CNPJ reaches the query through the table clausula_in under key
// 0, and not as a parameter, so it has to be written there before the dialog opens.
void TF_Nota_Avulsa_Detalhe::B_Nota_ReferenciaClick()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    if (edtNumeroReferenciada->isEnabled()) edtNumeroReferenciada->setFocus(Qt::OtherFocusReason);
    const QString cnpj = banco().scalar(u"SELECT c.cgc FROM tulva_fin.cliente c WHERE c.codigo_cliente = :cliente"_s,
                                        {{u"cliente"_s, q.field(u"CODIGO_CLIENTE"_s).value()}})
                             .toString();
    // The key is emptied first, or the CNPJ of an earlier lookup would still be in the list and
    // add another customer's notes. A customer without a CNPJ leaves it empty, and the lookup then
    // offers nothing.
    frame::LimpaClausulaIn(banco(), 0);
    if (!cnpj.isEmpty()) frame::GravaClausulaInTextos(banco(), 0, {cnpj});
    // A blank series is passed as null, which the query reads as any series. An empty text would
    // be compared with the column instead.
    const QString serie = q.field(u"SERIE_REFERENCIADA"_s).asString().trimmed();
    // A dialog of its own: the size this lookup gives it goes with it, whatever the lookup ends in.
    frame::TF_PesquisaGlobal2 dialogo(this);
    dialogo.resize(693, 513);
    QVariant id;
    dialogo.Open(QString::fromUtf8(kSqlNotasReferencia), {{u"serie"_s, serie.isEmpty() ? QVariant() : QVariant(serie)}}, 8, id,
                 frame::pgWordSearch, 2, 3);
    if (id.isNull() || !id.isValid() || !editando()) return;
    auto r = banco().exec(uR"(
SELECT n.especie, n.serie, n.nota_saida, n.id_nota_fiscal, CAST(n.data_emissao AS date) FROM tulva_mat.nota_saida n
 WHERE n.id_nota_fiscal = :id ORDER BY n.sequencial_nota_saida LIMIT 1)"_s,
                          {{u"id"_s, id}});
    if (r.rowCount() == 0) {
        platform::Messages::padrao(u"Erro ao buscar dados da nota"_s, QMessageBox::Critical);
        edtNumeroReferenciada->setFocus();
        return;
    }
    // The names follow the order of the SELECT above, as the loop writes column i of the row into
    // field i. The two have to be changed together.
    const char* const colunas[] = {"ESPECIE_REFERENCIADA", "SERIE_REFERENCIADA", "NUMERO_NOTA_REFERENCIADA",
                                   "ID_NOTA_FISCAL_REFERENCIA", "DATA_EMISSAO_REFERENCIADA"};
    for (int i = 0; i < 5; ++i) q.field(QString::fromLatin1(colunas[i])).setValue(r.value(0, i));
}

// The path shared by the lookups: focus the field, let the user choose, write the choice into the
// column the field is bound to, and run the field's exit as if the value had been typed. coluna is
// the returned column, counted from 1. palavra matters only for the first kind of dialog, as the
// second is opened with a word search in any case.
void TF_Nota_Avulsa_Detalhe::Pesquisa(platform::DBEdit* caixa, const QString& sql, const platform::Params& parametros, int coluna,
                                      bool palavra, bool dialogo2)
{
    // The focus moves before the value changes. A field that did not have it thus runs its onEnter
    // now, and the category or the weighing it had before is remembered in time for the exit to
    // compare.
    if (caixa->isEnabled() && caixa->focusPolicy() != Qt::NoFocus) caixa->setFocus(Qt::OtherFocusReason);
    QVariant resultado;
    if (dialogo2) {
        frame::TF_PesquisaGlobal2 dialogo(this);
        dialogo.Open(sql, parametros, coluna, resultado, frame::pgWordSearch, 1, 1);
    } else {
        frame::TF_PesquisaGlobal dialogo(this);
        dialogo.Query->setSql(sql);
        for (const platform::Param& p : parametros.items()) dialogo.Query->bind(p.name, p.value);
        dialogo.ResultField = coluna;
        dialogo.WordSearch = palavra;
        dialogo.Open(resultado);
    }
    // A chosen value goes into the field and its exit runs at once.
    if (resultado.isNull() || !resultado.isValid() || !editando()) return;
    lista_->Q_Nota_Saida->field(caixa->dataField()).setValue(resultado);
    // The exit is run by hand because the focus stays in the field. It fills the description and
    // makes the checks at once; when the user really leaves the field, it runs again on the same
    // value.
    if (caixa->onExit) caixa->onExit(*caixa);
}

// Makes F3 press the lookup button of the field it is typed in. The key is taken only if the field
// is in the table, its button is enabled and its condition holds; otherwise it goes on to the base
// class like any other event. click() leads to the same handler as the mouse.
bool TF_Nota_Avulsa_Detalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier)
            for (const Pesquisa_& p : pesquisas_)
                if (p.caixa == watched && p.botao->isEnabled() && p.pode()) {
                    p.botao->click();
                    return true;
                }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// Reads the titles of the current note again and sets their buttons. The query is closed before it
// is bound, so that the rows of the note shown before do not remain. Adding depends only on the
// note being open and changeable; the other two also need a title.
void TF_Nota_Avulsa_Detalhe::AbreTitulos()
{
    Q_Titulo_Receber->close();
    Q_Titulo_Receber->bind(u"SEQUENCIAL_NOTA_SAIDA"_s, lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    Q_Titulo_Receber->open();
    const bool livre = ativa_ && !SomenteLeitura();
    const bool tem = !Q_Titulo_Receber->isEmpty();
    B_AdicionaTitulo->setEnabled(livre);
    B_ModificaTitulo->setEnabled(tem && livre);
    B_ExcluiTitulo->setEnabled(tem && livre);
}

namespace {

// The receivables' titles list held for one call, in manual-note mode for the note `nota`, opened
// on one title (-1: on none, for a new one) of `empresa`.
std::unique_ptr<receivables::TF_Titulo_Receber_Novo> ListaDeTitulosDaNota(QWidget* dono, double empresa, const QVariant& nota,
                                                                          double chave, bool situacoes)
{
    // The note and the manual mode are set before the query is opened, so they already hold when
    // the first row arrives. The caller owns the list and everything taken from it, so a reference
    // to its Detalhe window ends with it.
    auto lista = std::make_unique<receivables::TF_Titulo_Receber_Novo>(dono);
    lista->avulsa = true;
    lista->vSeqNotaSaida = nota.toDouble();
    receivables::DefineParametrosTitulos(*lista->Q_Titulo_Receber, empresa, chave, situacoes, situacoes, situacoes);
    lista->Q_Titulo_Receber->open();
    return lista;
}

} // namespace

// The values a title takes from the note. A column the titles' query does not have is skipped, so
// the method depends on no fixed set of columns. The company is the one chosen in the list, the
// same with which ListaDeTitulosDaNota is opened, so the new title belongs to the list it is
// inserted in.
void TF_Nota_Avulsa_Detalhe::PadroesTituloNota(platform::Dataset& titulo)
{
    platform::Query& nota = *lista_->Q_Nota_Saida;
    const auto define = [&titulo](const char* campo, const QVariant& v) {
        if (platform::Field* f = titulo.findField(QString::fromLatin1(campo))) f->setValue(v);
    };
    define("CODIGO_EMPRESA", lista_->EmpresaEscolhida());
    define("CODIGO_CLIENTE", nota.field(u"CODIGO_CLIENTE"_s).value());
    define("ORIGEM", u"F"_s);
    define("SEQUENCIAL_NOTA_SAIDA", nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    define("CODIGO_ESPECIE", u"DUP"_s);
    define("CODIGO_INDICE", nota.field(u"CODIGO_INDICE"_s).value());
}

// Opens the receivables' own title window on a new title of this note. The header is saved first,
// as the title refers to the note. A category that does not allow titles is refused after that, so
// the header stays stored in that case too.
void TF_Nota_Avulsa_Detalhe::B_AdicionaTituloClick()
{
    if (!B_AdicionaTitulo->isEnabled()) return;
    GravaEEdita();
    if (vObrigatorioTituloReceber == 2) {
        platform::Messages::atencao(u"Atenção! Para esta Categoria de Saída está configurado que não é permitido lançamento de "
                                    u"Título a Receber! Verifique!"_s);
        return;
    }
    // The key -1 opens the list on no title, which is right for an insertion: the only row is the
    // one inserted below.
    auto lista = ListaDeTitulosDaNota(this, lista_->EmpresaEscolhida(), lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value(),
                                      -1, false);
    platform::Query& titulo = *lista->Q_Titulo_Receber;
    // The title window's own defaults first, then the note's.
    titulo.afterInsert = [this, proprios = titulo.afterInsert](platform::Dataset& d) {
        if (proprios) proprios(d);
        PadroesTituloNota(d);
    };
    // insert sets off afterInsert, so the combined handler has to be in place before this line.
    // Put after it, the title would have only its window's own defaults and no link to the note.
    titulo.insert();
    // A note's title keeps the note's origin, as the invoiced notes' titles do.
    receivables::TF_Titulo_Receber_Novo_Detalhe& detalhe = *lista->Detalhe;
    detalhe.TravaOrigem = true;
    detalhe.RG_Origem->setEnabled(false);
    detalhe.EscondeBotao(detalhe.B_Novo);
    detalhe.Novo1->setVisible(false);
    detalhe.AlteraRegistro(titulo); // the new row stays an insertion
    // detalhe refers to a window inside this list and must not be used from here on. The titles
    // are read again after it is gone: a first title locks the note's customer, and the new sum is
    // compared with the note's total.
    lista.reset();
    AtualizaAcessoCliente();
    Total_Titulo();
}

// Opens the chosen title in the receivables' window. A double click on the list leads here too,
// past the button, so the button's own state is tested at the start; a closed note or an empty
// list thus does nothing.
void TF_Nota_Avulsa_Detalhe::B_ModificaTituloClick()
{
    if (!B_ModificaTitulo->isEnabled() || !Q_Titulo_Receber->active() || Q_Titulo_Receber->isEmpty()) return;
    auto lista = ListaDeTitulosDaNota(this, lista_->EmpresaEscolhida(), lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value(),
                                      Q_Titulo_Receber->field(u"SEQUENCIAL_TITULO_RECEBER"_s).asFloat(), true);
    // The title may have been deleted by someone else since the list was read. It is then not
    // opened, and the lines below refresh what is shown.
    if (!lista->Q_Titulo_Receber->isEmpty()) {
        receivables::TF_Titulo_Receber_Novo_Detalhe& detalhe = *lista->Detalhe;
        detalhe.EscondeBotao(detalhe.B_Novo);
        detalhe.Novo1->setVisible(false);
        detalhe.AlteraRegistro(*lista->Q_Titulo_Receber);
    }
    lista.reset();
    AtualizaAcessoCliente();
    Total_Titulo();
}

// Reads the titles and locks the customer while there are any. The lock and the button change
// together, because the button would otherwise still offer another customer. It has to run after
// AtivaDesativaTela, which frees both.
void TF_Nota_Avulsa_Detalhe::AtualizaAcessoCliente()
{
    AbreTitulos();
    // A note with titles keeps its customer: the titles are the customer's.
    const bool livre = Q_Titulo_Receber->isEmpty() && lista_->Q_Nota_Saida->field(u"SITUACAO"_s).asString() != u"I";
    frame::HabilitaCampo(edtCliente, livre);
    b_cliente->setEnabled(livre);
}

// Compares the sum of the titles with the note's total and only warns; nothing is changed. The sum
// is read from the database, while the total is the one in the row, which may still wait to be
// saved. AvisoTotalTitulo gives no text when there is nothing to say.
void TF_Nota_Avulsa_Detalhe::Total_Titulo()
{
    if (vObrigatorioTituloReceber == 2) return;
    AbreTitulos();
    platform::Query& q = *lista_->Q_Nota_Saida;
    const double soma = banco().scalar(uR"(
SELECT COALESCE(sum(t.valor), 0) FROM tulva_fin.relacionamento_titulo_receber r
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
 WHERE r.sequencial_nota_saida = :nota)"_s,
                                       {{u"nota"_s, q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}})
                            .toDouble();
    if (auto aviso = AvisoTotalTitulo(soma, q.field(u"VALOR_TOTAL"_s).asFloat()))
        platform::Messages::padrao(*aviso, QMessageBox::Information);
}

void TF_Nota_Avulsa_Detalhe::B_ExcluiTituloClick()
{
    if (!B_ExcluiTitulo->isEnabled() || !Q_Titulo_Receber->active() || Q_Titulo_Receber->isEmpty()) return;
    if (platform::Messages::padrao(u"Deseja excluir registro?"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QVariant titulo = Q_Titulo_Receber->field(u"SEQUENCIAL_TITULO_RECEBER"_s).value();
    {
        platform::Transaction t(banco());
        // The link goes before the title it points to, and both deletions are in one unit: if the
        // second fails, the first is undone and the title does not remain without its note.
        banco().execute(u"DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = :titulo"_s,
                        {{u"titulo"_s, titulo}});
        banco().execute(u"DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :titulo"_s, {{u"titulo"_s, titulo}});
        t.commit();
    }
    AtualizaAcessoCliente();
    Total_Titulo();
}

// Opening the query runs its afterOpen, which sets the formats and the change and delete buttons
// for the first line. No button has to be set here.
void TF_Nota_Avulsa_Detalhe::AbreTributacao()
{
    Q_Tributacao->close();
    Q_Tributacao->bind(u"SEQUENCIAL_NOTA_SAIDA"_s, lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    Q_Tributacao->open();
}

// Generates the note's tax lines in the database when DecideGeracaoTributacao allows it. The
// decision takes the company's NF-e setting, whether there are lines already and whether this is a
// reprocessing; it may answer yes, no or ask the user. The lines are read at the start because
// their presence is part of the decision, and again at the end so that the new ones are shown.
void TF_Nota_Avulsa_Detalhe::GerarTributacaoNota(bool reprocessa)
{
    AbreTributacao();
    const GeracaoTributacao g = DecideGeracaoTributacao(utiliza_nfe, !Q_Tributacao->isEmpty(), reprocessa);
    const bool gera = g == GeracaoTributacao::Gera
                      || (g == GeracaoTributacao::Pergunta
                          && platform::Messages::padrao(u"Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?"_s,
                                                        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
                                 == QMessageBox::Yes);
    if (gera) {
        platform::Transaction t(banco());
        banco().execute(u"CALL tulva_fis_pkg_tributacao_saida.gera_tributacao_nota_avulsa(:nota)"_s,
                        {{u"nota"_s, lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
        t.commit();
    }
    AbreTributacao();
}

// The header is saved first, as the generation works on the stored note and would otherwise not
// see what has just been typed.
void TF_Nota_Avulsa_Detalhe::B_ReprocessarClick()
{
    GravaEEdita();
    GerarTributacaoNota(true);
}

// Gathers in one statement what the tax line's rule needs. Starting from (SELECT 1) with a left
// join gives a row even for an unknown nature, so the result can be read without testing the row
// count. The last column tells whether the tax type exists for the company's country and is meant
// for outgoing notes.
LeituraLinhaTributacao TF_Nota_Avulsa_Detalhe::LeLinhaTributacao(const platform::Dataset& linha) const
{
    platform::Query& nota = *lista_->Q_Nota_Saida;
    auto r = banco().exec(uR"(
SELECT n.tipo_natureza, n.nome, n.codigo_natureza_operacao || ' - ' || n.nome AS codigo_nome,
       (SELECT ns.uf FROM tulva_mat.nota_saida ns WHERE ns.sequencial_nota_saida = :nota) AS uf_nota,
       (SELECT e.uf FROM tulva_fis.empresa e WHERE e.codigo_empresa = :empresa) AS uf_empresa,
       EXISTS (SELECT 1 FROM tulva_fis.empresa e
                 JOIN tulva_fis.pais p ON p.id_pais = e.id_pais
                 JOIN tulva_fis.pais_tipo_imposto pt ON pt.id_pais = p.id_pais
                 JOIN tulva_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = pt.codigo_tipo_imposto
                WHERE e.codigo_empresa = :empresa AND ti.saida = 1 AND ti.codigo_tipo_imposto = :tipo) AS do_pais
  FROM (SELECT 1) um
  LEFT JOIN tulva_mat.natureza_operacao n ON n.codigo_natureza_operacao = :natureza AND n.operacao = 'S')"_s,
                          {{u"nota"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()},
                           {u"empresa"_s, nota.field(u"CODIGO_EMPRESA"_s).value()},
                           {u"tipo"_s, linha.field(u"CODIGO_TIPO_IMPOSTO"_s).value()},
                           {u"natureza"_s, linha.field(u"CODIGO_NATUREZA_OPERACAO"_s).value()}});
    LeituraLinhaTributacao l;
    // A null name is the sign of a nature that was not found, as the left join leaves its columns
    // null then.
    l.linha.naturezaEncontrada = !r.value(0, 1).isNull();
    l.linha.tipoNatureza = r.value(0, 0).toString();
    l.linha.ufNota = r.value(0, 3).toString();
    l.linha.ufEmpresa = r.value(0, 4).toString();
    l.linha.tipoImpostoDoPais = r.value(0, 5).toBool();
    l.linha.codigoTipoImposto = linha.field(u"CODIGO_TIPO_IMPOSTO"_s).asInteger();
    l.nome = r.value(0, 1);
    l.codigoNome = r.value(0, 2);
    return l;
}

// The header is saved before the line is typed, and the query is opened if the page has not done
// so yet. The list is read again afterwards whatever the window ended in, so that it shows stored
// lines with their joined descriptions.
void TF_Nota_Avulsa_Detalhe::B_AdicionaTributacaoClick()
{
    if (!B_AdicionaTributacao->isEnabled()) return;
    GravaEEdita();
    if (!Q_Tributacao->active()) AbreTributacao();
    Tributacao->NovoRegistro(*Q_Tributacao);
    AbreTributacao();
}

// Also reached by a double click, so it tests the button's state, which linhaAtual has set for the
// current line: a line that may not be changed by hand is not opened this way either.
void TF_Nota_Avulsa_Detalhe::B_ModificaTributacaoClick()
{
    if (!B_ModificaTributacao->isEnabled() || !Q_Tributacao->active() || Q_Tributacao->isEmpty()) return;
    GravaEEdita();
    Tributacao->AlteraRegistro(*Q_Tributacao);
    AbreTributacao();
}

// Reads the note's discounts and sets the two menu entries. The entries are the only way to change
// the discounts, as the grid is read-only, so their state is what protects a closed note.
void TF_Nota_Avulsa_Detalhe::AbreDescontos()
{
    Q_Desconto->close();
    Q_Desconto->bind(u"SEQUENCIAL_NOTA_SAIDA"_s, lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    Q_Desconto->open();
    const bool livre = ativa_ && !SomenteLeitura();
    AdicionaDesconto1->setEnabled(livre);
    ExcluiDesconto1->setEnabled(livre && !Q_Desconto->isEmpty());
}

void TF_Nota_Avulsa_Detalhe::AdicionaDesconto1Click()
{
    if (!AdicionaDesconto1->isEnabled()) return;
    GravaEEdita();
    if (!Q_Desconto->active()) AbreDescontos();
    Desconto->NovoRegistro(*Q_Desconto);
    AbreDescontos();
}

// Leaves at once without a current discount or with the entry off. The header is saved before the
// discount goes, and the list is read again after it.
void TF_Nota_Avulsa_Detalhe::ExcluiDesconto1Click()
{
    if (!ExcluiDesconto1->isEnabled() || !Q_Desconto->active() || Q_Desconto->isEmpty()) return;
    GravaEEdita();
    Desconto->ExcluiRegistro(*Q_Desconto);
    AbreDescontos();
}

// Reads the referenced documents of the current note. They can be added and deleted but not
// changed, so there are two buttons to set.
void TF_Nota_Avulsa_Detalhe::AbreDocumentos()
{
    Q_NotaSaidaDocumentos->close();
    Q_NotaSaidaDocumentos->bind(u"SEQUENCIAL_NOTA_SAIDA"_s, lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    Q_NotaSaidaDocumentos->open();
    const bool livre = ativa_ && !SomenteLeitura();
    B_AdicionaDocumento->setEnabled(livre);
    B_ExcluiDocumento->setEnabled(livre && !Q_NotaSaidaDocumentos->isEmpty());
}

void TF_Nota_Avulsa_Detalhe::B_AdicionaDocumentoClick()
{
    if (!B_AdicionaDocumento->isEnabled()) return;
    GravaEEdita();
    // Made for this use and released after it, an error too.
    TF_Nota_Avulsa_Detalhe_Documentos_Referenciados janela(this);
    // The window gets the note's key through this member before it runs. GravaEEdita above has
    // stored the header by then, so the key belongs to a note the new reference can point to.
    janela.vSeqeuncialNotaSaida = lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat();
    platform::Dialogs::exec(janela);
    AbreDocumentos();
}

// The header is saved before the question, so it stays stored even if the answer is no. The
// reference is deleted by its own key; the document it refers to is not touched.
void TF_Nota_Avulsa_Detalhe::B_ExcluiDocumentoClick()
{
    if (!B_ExcluiDocumento->isEnabled() || !Q_NotaSaidaDocumentos->active() || Q_NotaSaidaDocumentos->isEmpty()) return;
    GravaEEdita();
    if (platform::Messages::padrao(u"Deseja excluir registro?"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes) {
        platform::Transaction t(banco());
        banco().execute(u"DELETE FROM tulva_mat.nota_saida_documentos WHERE id_nota_saida_documentos = :id"_s,
                        {{u"id"_s, Q_NotaSaidaDocumentos->field(u"ID_NOTA_SAIDA_DOCUMENTOS"_s).value()}});
        t.commit();
    }
    AbreDocumentos();
}

namespace {

// An item row of the list as the totals read it.
ItemNotaAvulsa ItemDaLinha(const platform::Dataset& d, int linha)
{
    // The values are read by row number from a dataset that is const, so the current row does not
    // move and the grid and its scroll events are left in peace. A null converts to 0, so an item
    // without an amount adds nothing to the totals.
    const auto numero = [&](const char* coluna) { return d.valueAt(linha, d.field(QString::fromLatin1(coluna))).toDouble(); };
    ItemNotaAvulsa i;
    i.codigoUnidadeMedida = d.valueAt(linha, d.field(u"CODIGO_UNIDADE_MEDIDA"_s)).toString();
    i.quantidade = numero("QUANTIDADE");
    i.peso = numero("PESO");
    i.valorUnitario = numero("VALOR_UNITARIO");
    i.valorTotal = numero("VALOR_TOTAL");
    i.descontoValor = numero("DESCONTO_VALOR");
    i.descontoPercentual = numero("DESCONTO_PERCENTUAL");
    i.inss = numero("INSS");
    i.irrf = numero("IRRF");
    i.iss = numero("ISS");
    i.ipi = numero("IPI");
    i.ipiValor = numero("IPI_VALOR");
    i.valorIcmsSt = numero("VALOR_ICMS_ST");
    return i;
}

} // namespace

// Reads the items again from the database. The query's afterOpen calls FormataItens, so the
// formats, the category's lock and the three buttons are brought up to date by each opening.
void TF_Nota_Avulsa_Detalhe::AbreItens()
{
    Q_Item_Servico->close();
    Q_Item_Servico->bind(u"SEQUENCIAL_NOTA_SAIDA"_s, lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    Q_Item_Servico->open();
}

// Runs after each opening of the items, as the formats belong to the fields of the open query. It
// also keeps two rules that depend on the number of items: the category is free only without any,
// and changing or deleting needs at least one.
void TF_Nota_Avulsa_Detalhe::FormataItens()
{
    platform::Query& q = *Q_Item_Servico;
    // A mask with the columns that use it. A column that the query does not have is skipped, so an
    // entry here can outlive its column; a numeric column left out is shown without a mask.
    const struct {
        const char* mascara;
        std::initializer_list<const char*> colunas;
    } formatos[] = {
        {"##,###,##0.00", {"QUANTIDADE", "VALOR_UNITARIO_PAUTA", "VALOR_TOTAL", "DESPESAS_ACESSORIAS"}},
        {"##,###,##0.00000000", {"VALOR_UNITARIO"}},
        {"##,###,##0.0000", {"PESO"}},
        {"##0.00", {"INSS", "IRRF", "IPI", "ICMS"}},
        {"##0.0000", {"REDUCAO_BASE_ICMS"}},
        {",0.0000", {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "REDUCAO_BASE_ICMS_ST"}},
        {",0.00", {"ISS", "DESCONTO_VALOR", "IPI_VALOR", "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "BASE_CALCULO_IPI", "VALOR_IPI_NFE",
                   "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_PIS", "VALOR_PIS_NFE", "BASE_CALCULO_COFINS",
                   "VALOR_COFINS_NFE", "BASE_CALCULO_ISS", "VALOR_ISS", "BASE_CALCULO_ICMS_UF_DESTINO", "VALOR_ICMS_INTER_UF_DESTINO",
                   "VALOR_ICMS_INTER_UF_REM", "VALOR_COMBATE_POBREZA", "PERCENTUAL_COMBATE_POBREZA", "VALOR_ICMS_ST_RETIDO",
                   "BASE_CALCULO_ICMS_ST_RETIDO", "VALOR_DESONERACAO", "ICMS_DIFERIDO", "ALIQUOTA_ICMS_NFE", "ALIQUOTA_IPI_NFE",
                   "ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "ALIQ_ICMS_INTERNA_UF_DESTINO",
                   "ALIQUOTA_ICMS_INTER", "PERCENTUAL_ICMS_INTER_PART", "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_DESONERACAO"}},
    };
    for (const auto& f : formatos)
        for (const char* c : f.colunas)
            if (platform::Field* campo = q.findField(QString::fromLatin1(c))) campo->displayFormat = QString::fromLatin1(f.mascara);
    // The category is free again once the last item is gone (while the note can be changed).
    if (q.isEmpty() && ativa_ && !SomenteLeitura()) {
        frame::HabilitaCampo(edtCategoria, true);
        b_categoria->setEnabled(true);
    }
    TravaCategoriaComItens();
    B_AdicionaItem->setEnabled(ativa_ && !SomenteLeitura());
    B_ModificaItem->setEnabled(ativa_ && !SomenteLeitura() && !q.isEmpty());
    B_ExcluiItem->setEnabled(ativa_ && !SomenteLeitura() && !q.isEmpty());
}

// Built once and used for both the insert and the update, so a column added here is stored by
// both. Its parameter is the same name in capitals unless ParametrosItem gives another, and
// Q_Item_Servico must have a field of that name.
const QStringList& TF_Nota_Avulsa_Detalhe::ColunasItem()
{
    // The stored columns and the item window's fields they come from (the situations and
    // withholdings under the window's names).
    static const QStringList colunas = {
        u"descricao"_s, u"quantidade"_s, u"valor_unitario"_s, u"valor_total"_s, u"aliquota_inss"_s, u"aliquota_irrf"_s, u"ipi"_s,
        u"icms"_s, u"codigo_unidade_medida"_s, u"situacao_icms"_s, u"peso"_s, u"reducao_base_icms"_s, u"desconto_valor"_s,
        u"ipi_valor"_s, u"codigo_produto"_s, u"sequencial_produto"_s, u"aliquota_issqn_nfe"_s, u"tipo"_s, u"codigo_natureza_operacao"_s,
        u"valor_unitario_pauta"_s, u"codigo_material"_s, u"situacao_ipi"_s, u"base_calculo_icms"_s, u"aliquota_icms_nfe"_s,
        u"valor_icms_nfe"_s, u"base_calculo_ipi"_s, u"aliquota_ipi_nfe"_s, u"valor_ipi_nfe"_s, u"base_calculo_icms_st"_s,
        u"valor_icms_st"_s, u"base_calculo_pis"_s, u"aliquota_percentual_pis"_s, u"valor_pis_nfe"_s, u"base_calculo_cofins"_s,
        u"aliquota_percentual_cofins"_s, u"valor_cofins_nfe"_s, u"situacao_pis"_s, u"situacao_cofins"_s, u"modalidade_icms_st"_s,
        u"modalidade_icms"_s, u"aliquota_icms_st"_s, u"reducao_base_icms_st"_s, u"codigo_almoxarifado"_s, u"codigo_produto_anp"_s,
        u"uf_consumo"_s, u"despesas_acessorias"_s, u"base_calculo_iss"_s, u"valor_issqn_nfe"_s, u"iva_inciso"_s, u"codigo_ncm"_s,
        u"desconto_percentual"_s, u"base_calculo_icms_uf_destino"_s, u"aliquota_icms_inter"_s, u"aliq_icms_interna_uf_destino"_s,
        u"percentual_combate_pobreza"_s, u"percentual_icms_inter_part"_s, u"valor_combate_pobreza"_s, u"valor_icms_inter_uf_destino"_s,
        u"valor_icms_inter_uf_rem"_s, u"aliq_int_reducao_dest_difal"_s, u"descricao_produto_anp"_s, u"aliquota_desoneracao"_s,
        u"valor_desoneracao"_s, u"icms_diferido"_s, u"forma_calculo_difal"_s, u"aliquota_credito_presumido"_s,
        u"aliquota_credito_presumido_mt"_s, u"aliquota_retencao"_s, u"cod_ajuste_credito_presumido"_s, u"id_historico_cred_presumido"_s,
        u"cod_ajuste_presumido_apuracao"_s, u"motivo_desoneracao_icms"_s, u"cod_ajuste_icms_desonerado"_s,
        u"possui_resolucao_icms_sefaz"_s, u"formato_icms_st_retido"_s, u"base_calculo_icms_st_retido"_s,
        u"aliquota_icms_st_retido"_s, u"aliquota_red_icms_st_retido"_s, u"valor_icms_st_retido"_s,
        u"id_natureza_receita_pis_cofins"_s, u"id_observacao_pis_cofins"_s, u"id_bem"_s, u"id_tipo_baixa_bem"_s,
        u"observacao_baixa_bem"_s, u"codigo_objeto_custo_bem"_s, u"id_local_bem"_s, u"responsavel_bem"_s,
        u"observacao_local_bem"_s, u"numero_drawnback"_s};
    return colunas;
}

// The counterpart of ColunasItem, in the same order and of the same length. valor_total gives
// :VALOR_TOTAL, aliquota_inss gives :INSS because the query renames it for the item window, and
// possui_resolucao_icms_sefaz is wrapped in COALESCE so that a null is stored as 0. A column
// renamed in the SELECT needs its own line here.
const QStringList& TF_Nota_Avulsa_Detalhe::ParametrosItem()
{
    static const QStringList parametros = [] {
        QStringList p;
        for (const QString& c : ColunasItem()) {
            const QString campo = c == u"aliquota_inss"      ? u"INSS"_s
                                  : c == u"aliquota_irrf"    ? u"IRRF"_s
                                  : c == u"aliquota_issqn_nfe" ? u"ISS"_s
                                  : c == u"valor_issqn_nfe"  ? u"VALOR_ISS"_s
                                  : c == u"situacao_icms"    ? u"CODIGO_SITUACAO_TRIBUTARIA"_s
                                  : c == u"situacao_ipi"     ? u"SITUACAO_TRIBUTARIA_IPI"_s
                                  : c == u"situacao_pis"     ? u"SITUACAO_TRIBUTARIA_PIS"_s
                                  : c == u"situacao_cofins"  ? u"SITUACAO_TRIBUTARIA_COFINS"_s
                                                             : c.toUpper();
            p << (c == u"possui_resolucao_icms_sefaz" ? u"COALESCE(:"_s + campo + u", 0)"_s : u":"_s + campo);
        }
        return p;
    }();
    return parametros;
}

// Defaults of a new item. The key comes from its sequence and the link from the current note,
// which ItensClick has saved before. The amounts start at 0 so that the calculations have numbers
// to work with. CONTADOR is only for display: with three items in the list the new one shows 4,
// and the query numbers the rows afresh when it is opened again.
void TF_Nota_Avulsa_Detalhe::PadroesNovoItem(platform::Dataset& d)
{
    d.field(u"SEQUENCIAL_NOTA_SAIDA"_s).setValue(lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    d.field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).setValue(banco().scalar(u"SELECT nextval('tulva_mat.sq_item_nota_servico')"_s));
    for (const char* c : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "PESO", "INSS", "IRRF", "ISS", "IPI", "ICMS", "REDUCAO_BASE_ICMS",
                          "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "IPI_VALOR", "DESPESAS_ACESSORIAS", "ICMS_DIFERIDO"})
        d.field(QString::fromLatin1(c)).setValue(0.0);
    d.field(u"TIPO"_s).setValue(u"P"_s);
    // The row being inserted is not in the count yet.
    d.field(u"CONTADOR"_s).setValue(d.recordCount() + 1);
    d.field(u"MODALIDADE_ICMS"_s).setValue(3);
}

// Adds or changes an item, depending on the button it is given; a double click on the list passes
// the change button. Around the item window it saves the header, hands over the note's product
// total, hangs ComitaItem on the item's commit and reads the items again at the end.
void TF_Nota_Avulsa_Detalhe::ItensClick(QPushButton* botao)
{
    if (!B_AdicionaItem->isEnabled() && !B_ModificaItem->isEnabled() && !B_ExcluiItem->isEnabled()) return;
    if (!botao->isEnabled()) return;
    GravaEEdita();
    gravou = false;
    // Read after the save above, so that the item window starts from the total the note now has.
    Item->estado.valorTotalProdutosNota = lista_->Q_Nota_Saida->field(u"TOTAL_PRODUTOS"_s).asFloat();
    if (!Q_Item_Servico->active()) AbreItens();
    // ComitaItem is attached just for this use of the window and taken off on both ways out, the
    // error included. Left in place, it would run for a commit made through the window in another
    // way.
    Item->OnCommit = [this](int) { ComitaItem(); };
    try {
        if (botao == B_AdicionaItem) Item->NovoRegistro(*Q_Item_Servico);
        else if (!Q_Item_Servico->isEmpty()) Item->AlteraRegistro(*Q_Item_Servico);
    } catch (...) {
        Item->OnCommit = nullptr;
        throw;
    }
    Item->OnCommit = nullptr;
    AbreItens();
}

// The last check before an item is posted. It works in three steps: what the rule needs is
// gathered into an ItemParaGravar, ChecaItem judges it, and the answer is carried out as a refusal
// or as values for the row. The rule is handed values and not the dataset, so a new check needs
// its input gathered here first.
void TF_Nota_Avulsa_Detalhe::AntesDeGravarItem(platform::Dataset& d)
{
    ItemParaGravar i;
    i.janelaVisivel = Item && Item->isVisible();
    // While the item window is open its amounts are worked out again, by the method that fits the
    // category's way of entering items. This has to come before the row is read below, or the
    // check would judge the amounts from before the last correction.
    if (i.janelaVisivel) {
        if (Item->v_lancar_item_valor_total == 1) Item->Valor_Unitario();
        else Item->Valor_Total();
    }
    const QVariant empresa = lista_->Q_Nota_Saida->field(u"CODIGO_EMPRESA"_s).value();
    // What the checks read, in one statement.
    auto r = banco().exec(uR"(
SELECT (SELECT descricao FROM tulva_fis.situacao_tributaria WHERE codigo = :cst),
       (SELECT descricao FROM tulva_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi = :ipi AND operacao = 'S'),
       n.codigo_natureza_operacao IS NOT NULL, n.tipo_natureza, n.nome, COALESCE(n.cfop_combustivel, 0),
       (SELECT e.uf FROM tulva_fis.empresa e WHERE e.codigo_empresa = :empresa),
       (SELECT ns.uf FROM tulva_mat.nota_saida ns WHERE ns.sequencial_nota_saida = :nota),
       (SELECT ip.preco_tabela::float8 FROM tulva_ven.item_preco ip JOIN tulva_ven.produto p ON p.sequencial_produto = ip.sequencial_produto
         WHERE p.codigo_produto::text = :produto AND ip.preco_tabela > 0
           AND ip.sequencial_tabela_preco = (SELECT max(c.tabela_pauta) FROM tulva.config_tulva c) LIMIT 1),
       (SELECT descricao FROM tulva_fis.situacao_tributaria_pis_cofins WHERE codigo_situacao_pis_cofins = :pis AND operacao = 'S'),
       EXISTS (SELECT 1 FROM tulva_fis.situacao_tributaria_pis_cofins WHERE codigo_situacao_pis_cofins = :pis AND operacao = 'S'),
       (SELECT m.codigo_produto_anp FROM tulva_ven.produto p JOIN tulva_mat.material m ON m.codigo_material = p.codigo_material
         WHERE p.codigo_produto::text = :produto LIMIT 1),
       (SELECT m.descricao_produto_anp FROM tulva_ven.produto p JOIN tulva_mat.material m ON m.codigo_material = p.codigo_material
         WHERE p.codigo_produto::text = :produto LIMIT 1),
       EXISTS (SELECT 1 FROM tulva_mat.estoque s WHERE s.codigo_almoxarifado = :almoxarifado AND s.codigo_material = :material),
       EXISTS (SELECT 1 FROM tulva_ger.objeto_custo o WHERE o.codigo_objeto_custo = :objeto_custo AND o.ativo = 1),
       EXISTS (SELECT 1 FROM tulva_fis.tipo_baixa_bem t WHERE t.id_tipo_baixa_bem = :tipo_baixa AND t.classificacao = 'T'),
       (SELECT max(b.id_bem) FROM tulva_fis.bem b WHERE b.codigo_bem = :codigo_bem)
  FROM (SELECT 1) um
  LEFT JOIN tulva_mat.natureza_operacao n ON n.codigo_natureza_operacao = :natureza AND n.operacao = 'S')"_s,
                          {{u"cst"_s, d.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).asString()},
                           {u"ipi"_s, d.field(u"SITUACAO_TRIBUTARIA_IPI"_s).asString()},
                           {u"empresa"_s, empresa},
                           {u"nota"_s, lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()},
                           {u"produto"_s, d.field(u"CODIGO_PRODUTO"_s).asString().trimmed()},
                           {u"pis"_s, d.field(u"SITUACAO_TRIBUTARIA_PIS"_s).asString()},
                           {u"almoxarifado"_s, d.field(u"CODIGO_ALMOXARIFADO"_s).asFloat()},
                           {u"material"_s, d.field(u"CODIGO_MATERIAL"_s).value()},
                           {u"natureza"_s, d.field(u"CODIGO_NATUREZA_OPERACAO"_s).value()},
                           {u"objeto_custo"_s, d.field(u"CODIGO_OBJETO_CUSTO_BEM"_s).asFloat()},
                           {u"tipo_baixa"_s, d.field(u"ID_TIPO_BAIXA_BEM"_s).asFloat()},
                           {u"codigo_bem"_s, d.field(u"CODIGO_BEM"_s).asString()}});
    // Tells whether a tab has been hidden, whichever one is in front. The IVA page sits inside
    // another page, so both its own tab and the outer one have to be shown for it to count.
    const auto tab = [](QTabWidget* t, QWidget* p) { return t->isTabVisible(t->indexOf(p)); };
    if (Item) {
        i.notaServicoEletronica = NOTA_SERVICO_ELETRONICA == 1;
        i.tsImpostosVisivel = tab(Item->PageControl, Item->tsImpostos);
        i.tsIvaVisivel = tab(Item->PageControl, Item->TabSheetComplemento) && tab(Item->pcImpostosComplemento, Item->tsIVA);
        i.metodoPisCofins = Item->metodo_pis_cofins;
        i.controlePatrimonial = Item->v_controle_patrimonial;
        i.operacaoControlePatrimonial = Item->operacao_controle_patrimonial;
        i.bens = Item->QuantidadeBens();
        // The product's validation is passed as a function, so that it runs only if and when the
        // rule calls it. Without an open window it stays unset.
        if (i.janelaVisivel)
            i.produtoValido = [item = Item] { return !item || item->ValidaProdutoServico(); };
    }
    i.tipo = d.field(u"TIPO"_s).asString();
    i.icmsDiferido = d.field(u"ICMS_DIFERIDO"_s).asFloat();
    i.quantidade = d.field(u"QUANTIDADE"_s).asFloat();
    i.icms = d.field(u"ICMS"_s).asFloat();
    i.valorUnitarioPauta = d.field(u"VALOR_UNITARIO_PAUTA"_s).value();
    i.codigoProduto = d.field(u"CODIGO_PRODUTO"_s).asString();
    i.codigoNaturezaOperacao = d.field(u"CODIGO_NATUREZA_OPERACAO"_s).value();
    // The value from before this change goes along with the new one, which lets the rule tell an
    // altered nature from one that was merely stored again. The same holds for OPERACAO_ST_DIEF
    // below.
    i.codigoNaturezaOperacaoAnterior = d.field(u"CODIGO_NATUREZA_OPERACAO"_s).oldValue();
    i.operacaoStDief = d.field(u"OPERACAO_ST_DIEF"_s).value();
    i.operacaoStDiefAnterior = d.field(u"OPERACAO_ST_DIEF"_s).oldValue();
    i.situacaoPis = d.field(u"SITUACAO_TRIBUTARIA_PIS"_s).asString();
    i.situacaoCofins = d.field(u"SITUACAO_TRIBUTARIA_COFINS"_s).asString();
    i.codigoAlmoxarifado = d.field(u"CODIGO_ALMOXARIFADO"_s).asFloat();
    i.valorIcmsInterUfRem = d.field(u"VALOR_ICMS_INTER_UF_REM"_s).asFloat();
    i.valorIcmsInterUfDestino = d.field(u"VALOR_ICMS_INTER_UF_DESTINO"_s).asFloat();
    i.valorCombatePobreza = d.field(u"VALOR_COMBATE_POBREZA"_s).asFloat();
    i.codigoObjetoCustoBem = d.field(u"CODIGO_OBJETO_CUSTO_BEM"_s).value();
    i.idTipoBaixaBem = d.field(u"ID_TIPO_BAIXA_BEM"_s).value();
    // The positions 0 to 16 are the columns of the SELECT in their order, so a column added in the
    // middle shifts the ones after it. The row is there even for an unknown nature, because the
    // statement starts from (SELECT 1); column 2 tells whether the nature was found.
    i.descricaoSituacaoIcms = r.value(0, 0).toString();
    i.descricaoSituacaoIpi = r.value(0, 1).toString();
    i.naturezaEncontrada = r.value(0, 2).toBool();
    i.tipoNatureza = r.value(0, 3).toString();
    i.nomeNatureza = r.value(0, 4).toString();
    i.cfopCombustivel = r.value(0, 5).toInt();
    i.ufEmpresa = r.value(0, 6).toString();
    i.ufNota = r.value(0, 7).toString();
    // Set only when there is a price, so the rule can tell a product without a table price from
    // one with a value.
    if (!r.value(0, 8).isNull()) i.precoPauta = r.value(0, 8).toDouble();
    i.descricaoSituacaoPis = r.value(0, 9).toString();
    i.situacaoPisEncontrada = r.value(0, 10).toBool();
    i.codigoProdutoAnp = r.value(0, 11);
    i.descricaoProdutoAnp = r.value(0, 12).toString();
    i.estoqueDoMaterial = r.value(0, 13).toBool();
    i.objetoCustoAtivo = r.value(0, 14).toBool();
    i.baixaDeTransferencia = r.value(0, 15).toBool();
    i.idBem = r.value(0, 16);
    const ChecagemItem c = ChecaItem(i);
    // The classification's PIS/COFINS rule fills (or tells what is missing) before the refusal.
    if (c.parametrosMetodoB && Item) Item->parametros_pis_cofins_metodo_b(true);
    if (c.recusa) {
        // A refusal without a text stops the post silently, and one with a text goes through
        // LevantaRecusa. In both cases the lines below do not run, and none of the rule's values
        // reach the row.
        if (c.recusa->texto.isEmpty()) platform::abortSilently();
        frame::LevantaRecusa(*c.recusa);
    }
    // Writes a value only if the rule gave one. An empty answer means that the field is to stay as
    // typed, not that it is to be cleared.
    const auto poe = [&d](const char* coluna, const auto& valor) {
        if (valor) d.field(QString::fromLatin1(coluna)).setValue(*valor);
    };
    poe("TIPO", c.tipo);
    poe("DESCRICAO_SITUACAO_TRIBUTARIA", c.descricaoSituacaoTributaria);
    poe("DESCRICAO_NATUREZA_OPERACAO", c.descricaoNatureza);
    poe("SITUACAO_TRIBUTARIA_COFINS", c.situacaoCofins);
    poe("DESCRICAO_PRODUTO_ANP", c.descricaoProdutoAnp);
    poe("UF_CONSUMO", c.ufConsumo);
    poe("VALOR_UNITARIO_PAUTA", c.valorUnitarioPauta);
    poe("CODIGO_PRODUTO_ANP", c.codigoProdutoAnp);
    poe("VALOR_ICMS_INTER_UF_REM", c.valorIcmsInterUfRem);
    poe("VALOR_ICMS_INTER_UF_DESTINO", c.valorIcmsInterUfDestino);
    poe("VALOR_COMBATE_POBREZA", c.valorCombatePobreza);
    poe("ALIQUOTA_ICMS_NFE", c.aliquotaIcmsNfe);
    poe("ID_BEM", c.idBem);
    // Comes after the values above, so that it reads the row as it will be stored. The base is the
    // sum of both ST amounts: 10.00 and 2.50 retained give 12.50.
    if (c.recalculaOperacaoStDief)
        d.field(u"OPERACAO_ST_DIEF"_s).setValue(frame::OperacaoStDief(
            banco(), {u"DE"_s}, d.field(u"VALOR_ICMS_ST"_s).asFloat() + d.field(u"VALOR_ICMS_ST_RETIDO"_s).asFloat(),
            d.field(u"CODIGO_NATUREZA_OPERACAO"_s).value()));
}

// The code of the country of the note's company, as text. A company without a country gives no row
// and so an empty text, which is different from "55": what is reserved for that country then does
// not apply.
QString TF_Nota_Avulsa_Detalhe::PaisEmpresa()
{
    return banco()
        .scalar(uR"(
SELECT p.codigo_pais FROM tulva_fis.empresa e JOIN tulva_fis.pais p ON p.id_pais = e.id_pais WHERE e.codigo_empresa = :empresa)"_s,
                {{u"empresa"_s, lista_->Q_Nota_Saida->field(u"CODIGO_EMPRESA"_s).value()}})
        .toString();
}

// This method only locks; FormataItens frees the category when the last item is gone. It is called
// after each step that could have opened the field: the presentation of the whole panel and the
// reading of the items.
void TF_Nota_Avulsa_Detalhe::TravaCategoriaComItens()
{
    // The category changes only while the note has no items.
    if (!Q_Item_Servico || !Q_Item_Servico->active() || Q_Item_Servico->isEmpty()) return;
    frame::HabilitaCampo(edtCategoria, false);
    b_categoria->setEnabled(false);
}

// The database shares the note's discount over the stored items. The items must therefore be
// applied before this call, and those in memory are out of date after it, which is why the callers
// that go on to the totals read them again in between. It opens no unit of its own.
void TF_Nota_Avulsa_Detalhe::RateiaDesconto()
{
    banco().execute(u"CALL tulva_mat_pkg_item_nota_servico.rateio_valor_desconto(:nota)"_s,
                    {{u"nota"_s, lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
}

// Totals the note from its items and writes the results into the note's row, without saving it.
// This method gathers the input and places the output; the arithmetic is in the free function of
// the same name. The items must be freshly read when the discount has been shared just before, as
// ComitaItem does.
void TF_Nota_Avulsa_Detalhe::Calcula_Valores()
{
    platform::Query& nota = *lista_->Q_Nota_Saida;
    const QVariant chave = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    EntradaTotaisNota e;
    // The sum is taken from the table, so discounts still waiting in memory do not count. A note
    // without discounts gives 0.
    e.descontosNota = banco().scalar(u"SELECT COALESCE(sum(valor), 0) FROM tulva_mat.nota_saida_desconto WHERE sequencial_nota_saida = :nota"_s,
                                     {{u"nota"_s, chave}})
                          .toDouble();
    // The category's way of entering items, as the item window takes it.
    auto c = banco().exec(uR"(
SELECT CASE WHEN COALESCE(c.lancar_item_valor_total, 0) <> 0 THEN 1 ELSE 0 END, COALESCE(c.nota_complemento, 0)
  FROM tulva_ven.categoria_pedido c WHERE c.sequencial_categoria_pedido = :categoria)"_s,
                          {{u"categoria"_s, nota.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).value()}});
    e.v_lancar_item_valor_total = c.rowCount() > 0 ? c.value(0, 0).toInt() : 0;
    e.v_nota_complementar = c.rowCount() > 0 ? c.value(0, 1).toInt() : 0;
    e.incideIss = int(lista_->Incide_ISS);
    e.totalProdutos = nota.field(u"TOTAL_PRODUTOS"_s).asFloat();
    e.valorIpi = nota.field(u"VALOR_IPI"_s).asFloat();
    e.despesasAcessorias = nota.field(u"DESPESAS_ACESSORIAS"_s).asFloat();
    // The totals can be asked for before the items have been read. An unopened query would count
    // as a note without items and set the totals accordingly.
    if (!Q_Item_Servico->active()) AbreItens();
    std::vector<ItemNotaAvulsa> itens;
    itens.reserve(size_t(Q_Item_Servico->recordCount()));
    for (int r = 0; r < Q_Item_Servico->recordCount(); ++r) itens.push_back(ItemDaLinha(*Q_Item_Servico, r));
    // The namespace has to be written out: inside the class the plain name would find this method
    // itself and not the function that calculates.
    const TotaisNota t = manual_notes::Calcula_Valores(itens, e);
    const bool editavel = nota.editing();
    // The row is put in edit if it was not, and stays so: the new totals wait there for the note's
    // next save.
    if (!editavel) nota.edit();
    nota.field(u"TOTAL_PRODUTOS"_s).setValue(t.totalProdutos);
    nota.field(u"VALOR_IPI"_s).setValue(t.valorIpi);
    nota.field(u"VALOR_TOTAL"_s).setValue(t.valorTotal);
    // The discount total is written only if the calculation gives one; otherwise the one in the
    // row is kept.
    if (t.descontoValor) nota.field(u"DESCONTO_VALOR"_s).setValue(*t.descontoValor);
    nota.field(u"PESO_BRUTO"_s).setValue(t.pesoBruto);
    nota.field(u"PESO_LIQUIDO"_s).setValue(t.pesoLiquido);
    nota.field(u"QUANTIDADE_VOLUMES"_s).setValue(t.quantidadeVolumes);
    nota.field(u"VALOR_ICMS_ST"_s).setValue(t.valorIcmsSt);
}

// Runs as the item window's commit step, and the order is the point. The discount is shared over
// the stored items, the items are read again with their new shares, the totals are made from
// those, and the tax lines are generated last, once the items are settled.
void TF_Nota_Avulsa_Detalhe::ComitaItem()
{
    RateiaDesconto();
    AbreItens();
    Calcula_Valores();
    GerarTributacaoNota(true);
}

// Asks for the tax lines without a reprocessing, so DecideGeracaoTributacao weighs the lines that
// are already there. It applies to companies of country "55", like the button for reprocessing.
void TF_Nota_Avulsa_Detalhe::AposGravarItem()
{
    if (PaisEmpresa() == u"55") GerarTributacaoNota(false);
}

// Deletes the chosen item after saving the header and asking. The deletion and the new totals
// succeed or fail together, and the tax lines are made after that unit has been committed, so a
// failure there does not bring the item back.
void TF_Nota_Avulsa_Detalhe::B_ExcluiItemClick()
{
    if (!B_ExcluiItem->isEnabled() || !Q_Item_Servico->active() || Q_Item_Servico->isEmpty()) return;
    GravaEEdita();
    if (platform::Messages::padrao(u"Deseja excluir registro?"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The item, its export references, the discounts shared again and the note's totals are one
    // unit; the note's row keeps the new totals for its next save.
    platform::Transaction t(banco());
    try {
        // The export references go before the item they point to. The item's key is read here,
        // while its row is still the current one; after remove another row would be.
        banco().execute(u"DELETE FROM tulva_mat.item_nota_exportacao WHERE sequencial_item_nota_servico = :item"_s,
                        {{u"item"_s, Q_Item_Servico->field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).value()}});
        Q_Item_Servico->remove();
        Q_Item_Servico->applyUpdates();
        RateiaDesconto();
        AbreItens();
        Calcula_Valores();
        t.commit();
    } catch (...) {
        t.rollback();
        // The rollback restored the item in the database but not in memory, where its removal is
        // still pending. It is dropped here, so that it is not sent again, and the items are then
        // read as they are stored.
        Q_Item_Servico->cancelUpdates();
        AbreItens();
        throw;
    }
    GerarTributacaoNota(false);
    // The item commit's regeneration, as after a stored item.
    GerarTributacaoNota(true);
}

void TF_Nota_Avulsa_Detalhe::edtDespesasExit()
{
    if (!editando()) return;
    RateiaDesconto();
    GerarTributacaoNota(true);
    Calcula_Valores();
}

// Reads the containers of the current note and sets their three buttons. PageControl1Change calls
// it when the page is reached, and the handlers below after a change.
void TF_Nota_Avulsa_Detalhe::AbreContainer()
{
    Q_Container->close();
    Q_Container->bind(u"SEQUENCIAL_NOTA_SAIDA"_s, lista_->Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    Q_Container->open();
    const bool livre = ativa_ && !SomenteLeitura();
    B_AdicionaContainer->setEnabled(livre);
    B_ModificaContainer->setEnabled(livre && !Q_Container->isEmpty());
    B_ExcluiContainer->setEnabled(livre && !Q_Container->isEmpty());
}

// Saves the header first because the new container takes the note's key in afterInsert. The query
// is opened if it is not yet, since a row can be inserted only into an open one.
void TF_Nota_Avulsa_Detalhe::B_AdicionaContainerClick()
{
    if (!B_AdicionaContainer->isEnabled()) return;
    GravaEEdita();
    if (!Q_Container->active()) AbreContainer();
    Container->NovoRegistro(*Q_Container);
    AbreContainer();
}

void TF_Nota_Avulsa_Detalhe::B_ModificaContainerClick()
{
    if (!B_ModificaContainer->isEnabled() || !Q_Container->active() || Q_Container->isEmpty()) return;
    GravaEEdita();
    Container->AlteraRegistro(*Q_Container);
    AbreContainer();
}

// As with the other lists, a closed note or an empty list ends here. The child window handles the
// deletion itself, and the list is read again whatever it ended in.
void TF_Nota_Avulsa_Detalhe::B_ExcluiContainerClick()
{
    if (!B_ExcluiContainer->isEnabled() || !Q_Container->active() || Q_Container->isEmpty()) return;
    GravaEEdita();
    Container->ExcluiRegistro(*Q_Container);
    AbreContainer();
}

void TF_Nota_Avulsa_Detalhe::B_ExcluiTributacaoClick()
{
    // The button's state already carries the rule about automatic lines, so testing it here keeps
    // such a line from being deleted through the menu's shortcut as well.
    if (!B_ExcluiTributacao->isEnabled() || !Q_Tributacao->active() || Q_Tributacao->isEmpty()) return;
    if (platform::Messages::padrao(u"Deseja excluir registro?"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The removal is done inside the function handed to AplicaEmUnidade and not before it, so that
    // it belongs to the same unit as its storing.
    frame::AplicaEmUnidade(banco(), *Q_Tributacao, [&] { Q_Tributacao->remove(); });
}

// The base class runs first because it applies the view-only state to the buttons; run after it,
// the line below would be undone.
void TF_Nota_Avulsa_Detalhe::FormActivate()
{
    TF_DetailGrid2::FormActivate();
    // An issued note of an outside-system category is shown view-only; its cancellation stays
    // reachable for a user with the update right.
    if (cancelaVisivel_ && !NO_Update) B_Cancela->setEnabled(true);
}

// Before the window lets the note go, it offers to generate the missing titles. The conditions run
// from cheap to costly and && stops at the first that fails, so the question is the last: the
// category allows titles, condition and charge species are filled, no title is linked, and the
// note is stored, which a new note given up is not. The answer is true in any case, so closing is
// not held back.
bool TF_Nota_Avulsa_Detalhe::FechaRegistro()
{
    platform::Query& q = *lista_->Q_Nota_Saida;
    if (q.active() && !q.isEmpty() && vObrigatorioTituloReceber != 2 && !q.field(u"CODIGO_CONDICAO_PAGAMENTO"_s).isNull()
        && !q.field(u"ID_ESPECIE_COBRANCA"_s).isNull()
        && banco().scalar(u"SELECT count(*) FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = :nota"_s,
                          {{u"nota"_s, q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}})
                   .toInt()
            == 0
        && banco().scalar(u"SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :nota"_s,
                          {{u"nota"_s, q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}})
                   .toInt()
            > 0
        && platform::Messages::padrao(u"Não existe título gerado para esta nota! Deseja gerar um título neste momento?"_s,
                                      QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes) {
        // The titles are generated in a unit of their own. An error here leaves by an exception,
        // so the method does not reach its answer and the commit is not made.
        platform::Transaction t(banco());
        banco().execute(u"CALL tulva_mat_pkg_nota_saida.gerar_titulo_nota_saida_avulsa(:nota)"_s,
                        {{u"nota"_s, q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
        t.commit();
    }
    return true;
}

} // namespace tulva::manual_notes
