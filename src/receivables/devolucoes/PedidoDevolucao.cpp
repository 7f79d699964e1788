// The return order's dataset: its query, its update object, a new order's defaults and the checks before a post.
#include "receivables/devolucoes/PedidoDevolucao.h"

#include "frame/Recusa.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

namespace tulva::receivables::devolucoes {

namespace {

// One order with what the entry shows of it. The sales team and every lookup are outer joins,
// so that an order missing one of them still opens (a team-less order shows empty texts).
const char* const kSqlPedido = R"(/* 5123 */
SELECT x.*,
       CASE WHEN x.quantia_itens > 0 AND x.valor_total >= x.pedido_minimo THEN 'C' ELSE 'E' END AS situacao_pedido,
       CASE WHEN x.nota_saida > 0 THEN 'FATURADO' WHEN x.sequencial_romaneio IS NULL THEN 'ABERTO' ELSE 'EXPEDIDO' END
           AS condicao_pedido,
       sum(x.valor_total) OVER () AS valor_total_geral, sum(x.peso) OVER () AS total_peso,
       count(*) OVER () AS total_pedido
  FROM (SELECT p.sequencial_pedido, p.numero_pedido, p.codigo_empresa, p.data_emissao, p.sequencial_categoria_pedido,
               p.codigo_cliente, p.sequencial_tabela_preco, p.sequencial_condicao_pagamento, p.codigo_representante,
               p.data_chegada, p.desconto_promocional, p.desconto_concedido, p.desconto_duplicata, p.desconto_especial,
               p.pedido_cliente, p.observacao, p.observacao_nota, p.usuario_digitacao, p.forma_pedido, p.id_especie_cobranca,
               p.situacao, p.mercado, p.ordem_carregamento, p.sequencial_regiao_venda, p.data_cancelamento, p.data_entrega,
               p.id_secao_comercial, p.id_equipe_venda, p.comissao, p.sequencial_cota, p.sequencial_redespacho,
               p.preferencia_faturamento, p.valor_frete, p.codigo_natureza_operacao, p.codigo_natureza_remessa,
               p.percentual_faturamento, p.percentual_recebimento, p.sequencial_romaneio,
               CAST(p.data_emissao AS date) AS emissao,
               coalesce(CAST(ev.codigo_equipe_venda AS varchar), '') AS codigo_equipe_venda,
               coalesce(ev.descricao, '') AS descricao_equipe_venda,
               rv.descricao AS regiao_venda,
               c.codigo_entidade AS codigo_entidade_cliente, c.cpf_cnpj AS cgc_cliente,
               c.nome_fantasia AS nome_fantasia_cliente, c.razao_social AS razao_social_cliente,
               c.sequencial_situacao_cliente, sc.descricao AS descricao_situacao_cliente,
               c.sequencial_tabela_preco AS tabela_cliente,
               t.numero_tabela, t.descricao AS descricao_tabela_preco,
               cp.codigo_condicao_pagamento, cp.descricao AS descricao_condicao_pagamento,
               coalesce(er.codigo_entidade, r.id_entidade) AS codigo_entidade_representante,
               r.razao_social AS razao_social_representante, r.nome_fantasia AS nome_fantasia_representante,
               es.descricao AS descricao_especie_cobranca, cat.descricao AS descricao_categoria,
               (SELECT coalesce(sum(CASE WHEN i.tipo_unidade_medida = 'U'
                                         THEN i.quantidade * coalesce(pr.peso_liquido, 0) * coalesce(i.valor_unitario, 0)
                                         ELSE i.quantidade * coalesce(i.valor_unitario, 0) END), 0)
                  FROM tulva_ven.item_pedido i JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
                 WHERE i.sequencial_pedido = p.sequencial_pedido) AS valor_total,
               coalesce((SELECT er2.pedido_minimo FROM tulva_fin.especie_cobranca_repres er2
                          WHERE er2.codigo_representante = p.codigo_representante
                            AND er2.id_especie_cobranca = p.id_especie_cobranca), 0) AS pedido_minimo,
               (SELECT count(*) FROM tulva_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido) AS quantia_itens,
               (SELECT count(*) FROM tulva_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido) AS nota_saida,
               (SELECT coalesce(sum(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade
                                         ELSE coalesce(pr.peso_liquido, 0) * i.quantidade END), 0)
                  FROM tulva_ven.item_pedido i JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
                 WHERE i.sequencial_pedido = p.sequencial_pedido) AS peso,
               ro.numero_lacre, emp.razao_social, sec.descricao AS descricao_secao_comercial, r.percentual_limite_pedido
          FROM tulva_ven.pedido p
          LEFT JOIN tulva_ven.equipe_venda ev ON ev.id_equipe_venda = p.id_equipe_venda
          LEFT JOIN tulva_fin.representante r ON r.codigo_representante = p.codigo_representante
          LEFT JOIN tulva_ven.entidade er ON er.id_entidade = r.id_entidade
          LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
          LEFT JOIN tulva_fin.situacao_cliente sc ON sc.sequencial_situacao_cliente = c.sequencial_situacao_cliente
          LEFT JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = p.sequencial_tabela_preco
          LEFT JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento
          LEFT JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = p.sequencial_categoria_pedido
          LEFT JOIN tulva_fin.especie_cobranca es ON es.id_especie_cobranca = p.id_especie_cobranca
          LEFT JOIN tulva_ven.regiao_venda rv ON rv.sequencial_regiao_venda = p.sequencial_regiao_venda
          LEFT JOIN tulva_fis.empresa emp ON emp.codigo_empresa = p.codigo_empresa
          LEFT JOIN tulva_ven.romaneio ro ON ro.sequencial_romaneio = p.sequencial_romaneio
          LEFT JOIN tulva_ven.secao_comercial sec ON sec.id_secao_comercial = p.id_secao_comercial
         WHERE p.sequencial_pedido = :SEQUENCIAL_PEDIDO AND p.sequencial_pedido > 0
           AND coalesce(p.situacao, 'A') <> 'C') x)";

// The parameters bear the column names of kSqlPedido, so a column renamed there must be renamed
// here as well. Empty discounts are stored as 0 and an empty customer order number as 'S/N'.
// Commission, quota, redispatch, freight and the operation natures are not part of the insert;
// they are written by kAltera.
const char* const kInsere = R"(/* 5123 */
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
       codigo_cliente, sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_representante, data_chegada,
       desconto_promocional, desconto_concedido, desconto_duplicata, desconto_especial, pedido_cliente, observacao,
       observacao_nota, usuario_digitacao, forma_pedido, id_especie_cobranca, situacao, mercado, ordem_carregamento,
       sequencial_regiao_venda, data_cancelamento, data_entrega, id_secao_comercial, id_equipe_venda)
VALUES (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :DATA_EMISSAO, :SEQUENCIAL_CATEGORIA_PEDIDO,
       :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_REPRESENTANTE, :DATA_CHEGADA,
       coalesce(:DESCONTO_PROMOCIONAL, 0), coalesce(:DESCONTO_CONCEDIDO, 0), coalesce(:DESCONTO_DUPLICATA, 0),
       coalesce(:DESCONTO_ESPECIAL, 0), coalesce(:PEDIDO_CLIENTE, 'S/N'), :OBSERVACAO,
       :OBSERVACAO_NOTA, :USUARIO_DIGITACAO, :FORMA_PEDIDO, :ID_ESPECIE_COBRANCA, :SITUACAO, :MERCADO, :ORDEM_CARREGAMENTO,
       :SEQUENCIAL_REGIAO_VENDA, :DATA_CANCELAMENTO, :DATA_ENTREGA, :ID_SECAO_COMERCIAL, :ID_EQUIPE_VENDA))";

// Leaves out the number, company, situation and loading order that kInsere writes, so an edit of
// those fields in the row does not reach the table through this statement. The key is matched by
// :OLD_SEQUENCIAL_PEDIDO and never assigned. An empty market becomes 'I' here, while the insert
// stores what it is given.
const char* const kAltera = R"(/* 5123 */
UPDATE tulva_ven.pedido
   SET data_emissao = :DATA_EMISSAO, sequencial_categoria_pedido = :SEQUENCIAL_CATEGORIA_PEDIDO,
       codigo_cliente = :CODIGO_CLIENTE, sequencial_tabela_preco = :SEQUENCIAL_TABELA_PRECO,
       sequencial_condicao_pagamento = :SEQUENCIAL_CONDICAO_PAGAMENTO, codigo_representante = :CODIGO_REPRESENTANTE,
       comissao = coalesce(:COMISSAO, 0), data_chegada = :DATA_CHEGADA, sequencial_cota = :SEQUENCIAL_COTA,
       sequencial_redespacho = :SEQUENCIAL_REDESPACHO, desconto_promocional = coalesce(:DESCONTO_PROMOCIONAL, 0),
       desconto_concedido = coalesce(:DESCONTO_CONCEDIDO, 0), desconto_duplicata = coalesce(:DESCONTO_DUPLICATA, 0),
       desconto_especial = coalesce(:DESCONTO_ESPECIAL, 0), pedido_cliente = coalesce(:PEDIDO_CLIENTE, 'S/N'),
       preferencia_faturamento = :PREFERENCIA_FATURAMENTO, mercado = coalesce(:MERCADO, 'I'), observacao = :OBSERVACAO,
       observacao_nota = :OBSERVACAO_NOTA, valor_frete = :VALOR_FRETE, codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO,
       codigo_natureza_remessa = :CODIGO_NATUREZA_REMESSA, usuario_digitacao = :USUARIO_DIGITACAO,
       forma_pedido = :FORMA_PEDIDO, id_especie_cobranca = :ID_ESPECIE_COBRANCA,
       sequencial_regiao_venda = :SEQUENCIAL_REGIAO_VENDA, data_cancelamento = :DATA_CANCELAMENTO,
       data_entrega = :DATA_ENTREGA, id_secao_comercial = :ID_SECAO_COMERCIAL, id_equipe_venda = :ID_EQUIPE_VENDA
 WHERE sequencial_pedido = :OLD_SEQUENCIAL_PEDIDO)";

// Names the order's own row only; the items and the link to the return are not touched by this
// statement.
const char* const kExclui = "/* 5123 */ DELETE FROM tulva_ven.pedido WHERE sequencial_pedido = :OLD_SEQUENCIAL_PEDIDO";

// The columns the header checks derive, written back into the row.
const char* const kDerivadas[] = {"FORMA_PEDIDO", "SEQUENCIAL_REGIAO_VENDA", "REGIAO_VENDA", "ID_EQUIPE_VENDA", "CODIGO_EQUIPE_VENDA",
                                  "DESCRICAO_EQUIPE_VENDA", "SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                  "ID_SECAO_COMERCIAL"};

} // namespace

// Builds the dataset and hangs the rules on its events, so that whoever inserts or posts through
// Q_Pedido passes through them without calling them. No order is opened here; that is left to
// Abre.
PedidoDevolucao::PedidoDevolucao(platform::Database& banco, double empresa, QObject* parent)
    : QObject(parent), codigoEmpresa(empresa)
{
    // Created as a child of this object, which owns it: QObject deletes it, so it needs no delete
    // of its own, but it also lives a little longer than this class's members (see the
    // destructor).
    Q_Pedido = new platform::Query(banco, this);
    Q_Pedido->setObjectName(QStringLiteral("Q_Pedido"));
    Q_Pedido->setSql(QString::fromUtf8(kSqlPedido));
    Q_Pedido->setCachedUpdates(true);
    UPD_Pedido = new platform::UpdateSql(this);
    UPD_Pedido->setObjectName(QStringLiteral("UPD_Pedido"));
    UPD_Pedido->insertSql = QString::fromUtf8(kInsere);
    UPD_Pedido->modifySql = QString::fromUtf8(kAltera);
    UPD_Pedido->deleteSql = QString::fromUtf8(kExclui);
    Q_Pedido->setUpdateObject(UPD_Pedido);

    // Set at each opening, when the columns can be found by name. The formats change only how the
    // numbers are shown, with two decimals for the values and one for the weight; the field values
    // keep their precision.
    Q_Pedido->afterOpen = [](platform::Dataset& d) {
        d.field(QStringLiteral("VALOR_TOTAL")).displayFormat = QStringLiteral(",0.00");
        d.field(QStringLiteral("VALOR_TOTAL_GERAL")).displayFormat = QStringLiteral(",0.00");
        d.field(QStringLiteral("TOTAL_PESO")).displayFormat = QStringLiteral(",0.0");
    };
    // Runs when a new row is started, not when it is saved. The key is drawn from the sequence at
    // that moment, so an order given up afterwards leaves a gap in the numbering.
    Q_Pedido->onNewRecord = [this](platform::Dataset& d) {
        const QVariantMap padroes = NovoPedidoDevolucao(Q_Pedido->database()->connection(), codigoEmpresa);
        // The defaults are matched to the row by name, and a default for which the query has no
        // column is passed over, so the map may carry more than the row shows.
        for (auto i = padroes.cbegin(); i != padroes.cend(); ++i)
            if (platform::Field* f = d.findField(i.key())) f->setValue(i.value());
        // Keeps the new key outside the dataset too, known before the first save; it would be 0 if
        // the defaults brought no key.
        pedido = padroes.value(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
    };
    // The path of a save: the row is copied into a map, ValidaCabecalhoPedido checks and completes
    // the map, the derived columns go back into the row, and only then is a refusal acted upon.
    Q_Pedido->beforePost = [this](platform::Dataset& d) {
        // Without an entrada callback the checks run on the defaults of EntradaPedido: no filter,
        // permission 1, price table disabled.
        EntradaPedido e = entrada ? entrada() : EntradaPedido{};
        // Set after the callback and from the dataset's own state, so whatever the callback put
        // there does not count.
        e.inserindo = d.state() == platform::DatasetState::Insert;
        QVariantMap cabecalho;
        // The checks look the values up by upper-case name, so the names are converted whatever
        // case the dataset gives them in. Every column of the query is copied, lookups included.
        for (const QString& nome : d.fieldNames()) cabecalho.insert(nome.toUpper(), d.field(nome).value());
        // Anything but Yes counts as No, also when the question is closed without a choice.
        const auto recusa = ValidaCabecalhoPedido(Q_Pedido->database()->connection(), cabecalho, e, [](const QString& texto) {
            return platform::Messages::padrao(texto, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        });
        // Done before the refusal is looked at, because the columns already derived are meant to
        // stay set even when the save is refused. Only the names in kDerivadas are copied back: a
        // check that starts to change another column has no effect on the row until that column is
        // added to the list.
        for (const char* nome : kDerivadas) {
            platform::Field* f = d.findField(QLatin1String(nome));
            if (f && cabecalho.contains(QLatin1String(nome))) f->setValue(cabecalho.value(QLatin1String(nome)));
        }
        // A plain return lets the post go on with the derived values in place.
        if (!recusa) return;
        // An empty text is the user's own No to the same-day question, so there is nothing left to
        // tell; the save is dropped before the message below is reached.
        if (recusa->texto.isEmpty()) platform::abortSilently();
        frame::MostraRecusa(janela, *recusa);
    };
}

// Q_Pedido is deleted by QObject's destructor, after this body has run and the members of this
// class are gone.
PedidoDevolucao::~PedidoDevolucao()
{
    // Both handlers capture this and read its members, so they are taken off before the dataset
    // can raise an event during its own destruction. afterOpen captures nothing and may stay.
    Q_Pedido->onNewRecord = nullptr;
    Q_Pedido->beforePost = nullptr;
}

// Shows one order by its key, replacing the one that was open. A key of 0 or less, an unknown key
// or an order in situation 'C' gives an empty dataset and not an error, so the caller has to look
// at the result.
void PedidoDevolucao::Abre(double sequencialPedido)
{
    // Closed first so that the new key is bound to a closed query and the opening reads the order
    // afresh, also when the same key is asked for again after a change.
    Q_Pedido->close();
    Q_Pedido->bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido);
    Q_Pedido->open();
}

} // namespace tulva::receivables::devolucoes
