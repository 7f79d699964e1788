// The conversions of a title: origin and destination titles, and the tab that lists them.
#include "receivables/ConversaoTitulo.h"

#include "frame/ClausulaIn.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Query.h"

namespace tulva::receivables {

namespace {

// A plain union: each conversion once. Its order is the keys' (the last row is the newest).
const char* const kSqlConversao = R"(
SELECT /*PRG# 4050*/ i.sequencial_conversao FROM tulva_fin.item_conversao_receber i
 WHERE i.sequencial_titulo_origem = :p_sequencial_titulo_origem
UNION
SELECT i.sequencial_conversao FROM tulva_fin.item_conversao_receber i
 WHERE i.sequencial_titulo_destino = :p_sequencial_titulo_origem
ORDER BY 1)";

const char* const kSqlOrigem = R"(
SELECT /*PRG# 4050*/ i.sequencial_item_conversao, i.sequencial_conversao, i.sequencial_titulo_origem,
       i.sequencial_titulo_destino, i.tipo_baixa, i.origem,
       t.data_vencimento, t.valor, et.codigo_especie, t.numero_titulo, t.codigo_empenho, t.codigo_indice,
       t.codigo_empresa, t.codigo_representante, t.codigo_representante_baixa, t.id_especie_cobranca, t.codigo_banco,
       ind.mascara, ind.descricao AS descricao_indice,
       (SELECT sum(f.valor_liquido) FROM tulva_fin.recebimento_fatura f
          JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = f.codigo_tipo_baixa
         WHERE f.sequencial_titulo_receber = t.sequencial_titulo_receber AND tb.tipo = 'V') AS valor_fatura
  FROM tulva_fin.item_conversao_receber i
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_origem
  LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN tulva_fin.indice ind ON ind.codigo_indice = t.codigo_indice
 WHERE i.sequencial_conversao IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 50)
 ORDER BY i.sequencial_conversao, i.sequencial_item_conversao)";

const char* const kSqlDestino = R"(
SELECT /*PRG# 4050*/ i.sequencial_item_conversao, i.sequencial_conversao, i.sequencial_titulo_origem,
       i.sequencial_titulo_destino, i.tipo_baixa, t.*, et.codigo_especie, ind.mascara,
       ind.descricao AS descricao_indice
  FROM tulva_fin.item_conversao_receber i
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_destino
  LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN tulva_fin.indice ind ON ind.codigo_indice = t.codigo_indice
 WHERE i.sequencial_conversao = :sequencial_conversao
 ORDER BY i.sequencial_item_conversao)";

platform::GridColumn coluna(const char* campo, const char* titulo)
{
    return platform::GridColumn{QString::fromLatin1(campo), QString::fromUtf8(titulo)};
}

platform::GridColumn valor()
{
    platform::GridColumn c = coluna("VALOR", "Valor");
    c.footerSum = true;
    c.footerFormat = QStringLiteral(",0.00");
    return c;
}

void formataValor(platform::Dataset& d) { d.field(QStringLiteral("VALOR")).displayFormat = QStringLiteral(",0.00"); }

} // namespace

QString SqlConversao() { return QString::fromUtf8(kSqlConversao); }
QString SqlOrigemConversao() { return QString::fromUtf8(kSqlOrigem); }
QString SqlDestinoConversao() { return QString::fromUtf8(kSqlDestino); }

AbaConversao::AbaConversao(const platform::FormBuilder& ui, platform::Area pagina)
{
    using platform::Arrange, platform::grow;
    Q_Conversao = ui.query(QStringLiteral("Q_Conversao"), SqlConversao());
    Q_Origem = ui.query(QStringLiteral("Q_Origem"), SqlOrigemConversao());
    Q_Destino = ui.query(QStringLiteral("Q_Destino"), SqlDestinoConversao());
    Q_Origem->afterOpen = formataValor;
    Q_Destino->afterOpen = formataValor;
    DS_Origem = ui.source(QStringLiteral("DS_Origem"), Q_Origem);
    DS_Destino = ui.source(QStringLiteral("DS_Destino"), Q_Destino);
    platform::Area origem = pagina.group(QStringLiteral("gbOrigem"), QStringLiteral("Origem"), Arrange::Column, grow());
    GridOrigem = origem.grid(QStringLiteral("GridOrigem"), DS_Origem,
                             {coluna("CODIGO_EMPRESA", "Empresa"), coluna("SEQUENCIAL_TITULO_ORIGEM", "Chave"),
                              coluna("DESCRICAO_INDICE", "Índice"), coluna("CODIGO_ESPECIE", "Espécie"),
                              coluna("NUMERO_TITULO", "Número Título"), coluna("DATA_VENCIMENTO", "Vencimento"), valor()},
                             grow());
    platform::Area destino = pagina.group(QStringLiteral("gbDestino"), QStringLiteral("Destino"), Arrange::Column, grow());
    GridDestino = destino.grid(QStringLiteral("GridDestino"), DS_Destino,
                               {coluna("CODIGO_EMPRESA_LOCAL", "Local"), coluna("CODIGO_EMPRESA", "Empresa"),
                                coluna("SEQUENCIAL_TITULO_RECEBER", "Chave"), coluna("DESCRICAO_INDICE", "Índice"),
                                coluna("CODIGO_ESPECIE", "Espécie"), coluna("NUMERO_TITULO", "Número Título"),
                                coluna("DATA_VENCIMENTO", "Vencimento"), valor()},
                               grow());
    for (platform::DBGrid* g : {GridOrigem, GridDestino}) g->setFooter(true);
}

void AbaConversao::Ativa(platform::Connection& banco, const QVariant& chave)
{
    Q_Conversao->close();
    Q_Conversao->bind(QStringLiteral("p_sequencial_titulo_origem"), chave);
    Q_Conversao->open();
    QVariantList conversoes;
    QVariant ultima;
    for (int r = 0; r < Q_Conversao->recordCount(); ++r) {
        ultima = Q_Conversao->valueAt(r, Q_Conversao->field(QStringLiteral("SEQUENCIAL_CONVERSAO")));
        conversoes.append(ultima);
    }
    frame::LimpaClausulaIn(banco, 50);
    frame::GravaClausulaInNumeros(banco, 50, conversoes);
    Q_Origem->close();
    Q_Origem->open();
    Q_Destino->close();
    Q_Destino->bind(QStringLiteral("sequencial_conversao"), ultima);
    Q_Destino->open();
}

} // namespace tulva::receivables
