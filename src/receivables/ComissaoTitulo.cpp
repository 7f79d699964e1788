// The commission of a title and the titles it moved to, and the tab that shows them.
#include "receivables/ComissaoTitulo.h"

#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Query.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tulva::receivables {

namespace {

// Shows a title's agent commission and, when it moved, the titles that took it over. The grid's
// query has the titles source as its master and needs just one Abre. The transfer query has no
// master: Ativa binds the title's key by hand and opens it anew at each activation. The panel
// starts collapsed, Ativa can show it but never hides it, so RecolhePainel has to run before Ativa
// when the title changes.
const char* const kSqlComissao = R"(
SELECT /*PRG# 4050*/ v.id_conta_corrente_agente, v.codigo_empresa, v.data_criacao, v.data_liberacao, v.status,
       v.codigo_representante, r.razao_social, v.especie_comissao, v.descricao_especie_comissao, v.documento,
       v.valor_base, v.aliquota, v.valor_comissao, v.tipo_comissao, v.descricao_tipo_comissao, v.operacao,
       v.numero_pedido, v.codigo_instrucao, v.descricao_instrucao, v.titulo_pagar, v.emissao_titulo_pagar,
       v.vencimento_titulo_pagar
  FROM tulva_fin.v_titulo_conta_corrente_agente v
  LEFT JOIN tulva_fin.representante r ON r.codigo_representante = v.codigo_representante
 WHERE v.sequencial_titulo_receber = :CHAVE
 ORDER BY v.id_conta_corrente_agente)";

// Here o is the item in which the title is an origin, i runs over the items of the same conversion
// and d is the destination title. If title 100 was converted into 201 and 202, the rows are 201
// and 202. The inner join on d drops items without a destination.
const char* const kSqlComissaoTransferida = R"(
SELECT /*PRG# 4050*/ d.numero_titulo, d.sequencial_titulo_receber
  FROM tulva_fin.item_conversao_receber o
  JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = o.tipo_baixa AND tb.gerar_estorno_comissao = 2
  JOIN tulva_fin.item_conversao_receber i ON i.sequencial_conversao = o.sequencial_conversao
  JOIN tulva_fin.titulo_receber d ON d.sequencial_titulo_receber = i.sequencial_titulo_destino
 WHERE o.sequencial_titulo_origem = :p_sequencial_titulo_origem
   AND d.sequencial_titulo_receber <> o.sequencial_titulo_origem
 ORDER BY i.sequencial_conversao, i.sequencial_item_conversao)";

} // namespace

QString SqlComissao() { return QString::fromUtf8(kSqlComissao); }
QString SqlComissaoTransferida() { return QString::fromUtf8(kSqlComissaoTransferida); }

// The pair ("1234/1", "98") gives the line "1234/1, chave 98". Every line ends in a newline, the
// last one too, and an empty list gives an empty text.
QString TextoComissaoTransferida(const QList<QPair<QString, QString>>& titulos)
{
    QString texto;
    for (const auto& [numero, chave] : titulos) texto += numero + QStringLiteral(", chave ") + chave + u'\n';
    return texto;
}

AbaComissao::AbaComissao(const platform::FormBuilder& ui, platform::Area pagina, platform::DataSource* titulo)
{
    using platform::GridColumn;
    Q_Comissao = ui.query(QStringLiteral("Q_Comissao"), SqlComissao());
    Q_Comissao->setMasterSource(titulo);
    Q_Comissao->afterOpen = [](platform::Dataset& d) {
        for (const char* c : {"VALOR_BASE", "VALOR_COMISSAO"}) d.field(QString::fromLatin1(c)).displayFormat = QStringLiteral(",0.00");
    };
    Q_Comissao_Transferida = ui.query(QStringLiteral("Q_Comissao_Transferida"), SqlComissaoTransferida());
    DS_Comissao = ui.source(QStringLiteral("DS_Comissao"), Q_Comissao);
    // Captions go through fromUtf8 because they hold accented letters; the field names are plain
    // ASCII, so Latin-1 is enough.
    const auto col = [](const char* campo, const char* t) { return GridColumn{QString::fromLatin1(campo), QString::fromUtf8(t)}; };
    GridComissao = pagina.grid(
        QStringLiteral("GridComissao"), DS_Comissao,
        {col("ID_CONTA_CORRENTE_AGENTE", "Conta Corrente Agente"), col("CODIGO_EMPRESA", "Empresa"), col("DATA_CRIACAO", "Criação"),
         col("DATA_LIBERACAO", "Liberação"), col("STATUS", "Status"), col("CODIGO_REPRESENTANTE", "Agente"),
         col("RAZAO_SOCIAL", "Razão Social"), col("ESPECIE_COMISSAO", "Cód. Especie Comissão"),
         col("DESCRICAO_ESPECIE_COMISSAO", "Descrição Espec. Comissão"), col("DOCUMENTO", "Documento"),
         col("VALOR_BASE", "Valor Base"), col("ALIQUOTA", "Aliquota"), col("VALOR_COMISSAO", "Comissão"),
         col("TIPO_COMISSAO", "Tipo Comissão"), col("DESCRICAO_TIPO_COMISSAO", "Descrição Tipo Comissão"),
         col("OPERACAO", "Operação"), col("NUMERO_PEDIDO", "Pedido"), col("CODIGO_INSTRUCAO", "Cód. Instrução"),
         col("DESCRICAO_INSTRUCAO", "Descrição Instrução"), col("TITULO_PAGAR", "Titulo Pagar"),
         col("EMISSAO_TITULO_PAGAR", "Emissão Titulo Pagar"), col("VENCIMENTO_TITULO_PAGAR", "Vencimento Titulo Pagar")},
        platform::grow());
    platform::Area painel = pagina.panel(QStringLiteral("pnlComissaoTransferida"), platform::Arrange::Column, platform::grow());
    pnlComissaoTransferida = painel.widget();
    painel.label(QStringLiteral("lblComissaoTransferida"), QStringLiteral("Comissão transferida para o(s) Título(s)"));
    memoComissaoTransferida = painel.make<QPlainTextEdit>(QStringLiteral("memoComissaoTransferida"), {}, platform::grow());
    memoComissaoTransferida->setReadOnly(true);
    // The panel must start collapsed, as Ativa leaves it untouched for a title without transfers.
    RecolhePainel();
}

void AbaComissao::Abre()
{
    // Called again on an open list, this does nothing; the master source already moves it from row
    // to row.
    if (!Q_Comissao->active()) Q_Comissao->open();
}

void AbaComissao::RecolhePainel() { pnlComissaoTransferida->setVisible(false); }

void AbaComissao::Ativa(const QVariant& chave)
{
    // Closed before the bind so that the open below reads with the new key and not the previous
    // title's.
    Q_Comissao_Transferida->close();
    Q_Comissao_Transferida->bind(QStringLiteral("p_sequencial_titulo_origem"), chave);
    Q_Comissao_Transferida->open();
    // Leaves both the memo and the panel as they were; the text of an earlier title stays in the
    // memo, hidden as long as the panel was collapsed first.
    if (Q_Comissao_Transferida->isEmpty()) return;
    QList<QPair<QString, QString>> titulos;
    const platform::Field& numero = Q_Comissao_Transferida->field(QStringLiteral("NUMERO_TITULO"));
    const platform::Field& chaveDestino = Q_Comissao_Transferida->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    // Rows are read by index, without stepping the query's cursor, in the order of conversion and
    // item.
    for (int r = 0; r < Q_Comissao_Transferida->recordCount(); ++r)
        titulos.append({Q_Comissao_Transferida->valueAt(r, numero).toString(), Q_Comissao_Transferida->valueAt(r, chaveDestino).toString()});
    memoComissaoTransferida->setPlainText(TextoComissaoTransferida(titulos));
    pnlComissaoTransferida->setVisible(true);
}

// isHidden tells whether the panel itself was collapsed. isVisible would also be false when the
// whole tab is in the background, though the panel is open within it.
bool AbaComissao::PainelVisivel() const { return !pnlComissaoTransferida->isHidden(); }

} // namespace tulva::receivables
