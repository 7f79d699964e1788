#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include "entry_notes/base/GrupoEmpresas.h"
#include "entry_notes/base/OrdensCompraNota.h"

#include "frame/Controles.h"
#include "frame/TrechoSQL.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QHeaderView>
#include <QPushButton>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

namespace {

// The supplier family's open advances (origin A or T) of the note's company, the companies it is
// a branch of and every branch of those: a title not used yet by a note, or one whose value
// exceeds what the notes paid of it and what its advance's reimbursements received.
// The family is base/'s fragment over :cgc_familia (SqlFamiliaFornecedor), the companies
// base/'s SqlEmpresasDoGrupo.
const char* const kSqlTituloAdiantamento = R"(,
titulos AS (
  SELECT t.*, fa.razao_social AS razao_social_fornecedor,
         COALESCE((SELECT sum(v.valor_pago) FROM tulva_mat.vencimentos_nota v
                    WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0) AS pago_notas,
         EXISTS (SELECT 1 FROM tulva_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
           OR t.sequencial_nota_entrada IS NOT NULL AS usado,
         (SELECT sum(tulva_fin_pkg_adiantamento_fornecedor.valor_ressarcimento(a.id_adiantamento_fornecedor))
            FROM tulva_fin.adiantamento_fornecedor a
           WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar) AS ressarcido,
         EXISTS (SELECT 1 FROM tulva_fin.adiantamento_fornecedor a
                  WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar) AS tem_adiantamento,
         COALESCE((SELECT sum(tulva_fin_pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber, NULL))
                     FROM tulva_fin.adiantamento_fornecedor a
                     JOIN tulva_fin.adiantamento_resarcimento r ON r.id_adiantamento_fornecedor = a.id_adiantamento_fornecedor
                    WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0) AS ressarcimento_aberto
    FROM tulva_fin.titulo_pagar t
    JOIN familia fa ON fa.codigo_fornecedor = t.codigo_fornecedor
   WHERE t.origem IN ('A', 'T')
     AND t.codigo_empresa IN (SELECT codigo_empresa FROM empresas)),
abertos AS (
  SELECT x.*,
         x.valor - (x.pago_notas + COALESCE(tulva_fin_pkg_titulo_pagar.valorcompensacaoadiantamento(x.sequencial_titulo_pagar), 0)
                    + CASE WHEN x.tem_adiantamento THEN x.ressarcido ELSE 0 END) AS valor_aberto
    FROM titulos x)
SELECT /*PRG 1766*/ x.codigo_empresa, x.sequencial_titulo_pagar, x.data_emissao, x.numero_titulo, x.data_vencimento, x.valor,
       x.valor_aberto, x.ressarcimento_aberto, x.data_baixa,
       CASE x.origem WHEN 'M' THEN 'Materiais' WHEN 'T' THEN 'Contratos' WHEN 'A' THEN 'Adiantamento' WHEN 'D' THEN 'Diversos'
                     WHEN 'P' THEN 'Previsões' ELSE '' END AS descricao_origem,
       x.codigo_fornecedor, x.razao_social_fornecedor
  FROM abertos x
 WHERE (NOT x.usado OR x.valor > x.pago_notas + COALESCE(x.ressarcido, 0))
   AND x.valor_aberto > 0
/* Clausula ORDER BY */
 ORDER BY x.data_vencimento, x.sequencial_titulo_pagar)";

} // namespace

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(platform::Database& banco, QWidget* parent)
    : TF_Single_Form(parent)
{
    using platform::GridColumn;
    setObjectName(u"F_Nota_Entrada_Detalhe_Titulo_Adiantamento"_s);
    setWindowTitle(u"Titulo Adiantamento"_s);
    platform::FormBuilder ui(this);
    Q_Titulo_Adiantamento = new platform::Query(banco, this);
    Q_Titulo_Adiantamento->setObjectName(u"Q_Titulo_Adiantamento"_s);
    Q_Titulo_Adiantamento->setSql(u"WITH familia AS (\n  SELECT f.codigo_fornecedor, f.razao_social FROM tulva_mat.fornecedor f\n   WHERE "_s
                                  + SqlFamiliaFornecedor(u"f.codigo_fornecedor"_s) + u"),\n"_s + SqlEmpresasDoGrupo()
                                  + QString::fromUtf8(kSqlTituloAdiantamento));
    // Q_Titulo_AdiantamentoAfterOpen: the amounts with two decimals.
    Q_Titulo_Adiantamento->afterOpen = [](platform::Dataset& q) {
        for (const QString& campo : {u"VALOR"_s, u"VALOR_ABERTO"_s, u"RESSARCIMENTO_ABERTO"_s})
            if (platform::Field* f = q.findField(campo)) f->displayFormat = u",0.00"_s;
    };
    SpeedButton1 = AdicionaBotao(u"SpeedButton1"_s, u"Adiciona no Vencimento"_s, u"Adiciona no Vencimento"_s, B_Sair);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    const auto coluna = [](const char* campo, const char* titulo, int largura) {
        GridColumn c{QString::fromLatin1(campo), QString::fromUtf8(titulo), largura};
        c.readOnly = true;
        return c;
    };
    GridColumn empresa = coluna("CODIGO_EMPRESA", "Empresa", 60);
    empresa.alignment = Qt::AlignRight | Qt::AlignVCenter;
    DBGrid1 = corpo.grid(u"DBGrid1"_s, ui.source(u"DS_Titulo_Adiantamento"_s, Q_Titulo_Adiantamento),
                         {empresa, coluna("DATA_EMISSAO", "Data Emissão", 90), coluna("NUMERO_TITULO", "Número Título", 100),
                          coluna("DESCRICAO_ORIGEM", "Origem", 90), coluna("DATA_VENCIMENTO", "Vencimento", 90),
                          coluna("VALOR", "Valor Título", 90), coluna("VALOR_ABERTO", "Valor Aberto", 90),
                          coluna("RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto", 140),
                          coluna("DATA_BAIXA", "Data Liquidação", 100), coluna("CODIGO_FORNECEDOR", "Fornecedor", 80),
                          coluna("RAZAO_SOCIAL_FORNECEDOR", "Razão Social", 220)},
                         platform::grow());
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setMultiSelect(true);
    // DBGrid1TitleClick: the list read again ordered by the clicked column.
    DBGrid1->onTitleClick = [](platform::DBGrid& grade, int coluna) { frame::OrdenaPorColuna(grade, coluna); };
    ui.on(SpeedButton1, [this] { SpeedButton1Click(); });
    resize(780, 405);
}

int TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::AbreTitulos(const QVariant& sequencialNota, const QVariant& cgcFornecedor,
                                                              const QVariant& codigoEmpresa)
{
    nota_ = sequencialNota;
    cgc_ = cgcFornecedor;
    empresa_ = codigoEmpresa;
    Q_Titulo_Adiantamento->close();
    Q_Titulo_Adiantamento->bind(u"cgc_familia"_s, cgc_).bind(u"CODIGO_EMPRESA"_s, empresa_).open();
    return Q_Titulo_Adiantamento->recordCount();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SpeedButton1Click()
{
    const QList<platform::Bookmark> escolhidos = DBGrid1->selectedBookmarks();
    if (escolhidos.isEmpty()) {
        platform::Messages::erro(u"ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"_s);
        DBGrid1->setFocus();
        platform::abortSilently();
    }
    // Every chosen row in the list's order checked before anything is tied.
    platform::Query& q = *Q_Titulo_Adiantamento;
    std::vector<int> linhas;
    for (platform::Bookmark b : escolhidos) {
        q.gotoBookmark(b);
        linhas.push_back(q.recNo());
    }
    std::sort(linhas.begin(), linhas.end());
    QVariantList titulos;
    for (int linha : linhas) {
        q.setRecNo(linha);
        if (q.field(u"DATA_BAIXA"_s).isNull()) {
            platform::Messages::erro(u"O adiantamento não está liquidado! Efetue a liquidação deste título ("_s
                                     + q.field(u"NUMERO_TITULO"_s).asString()
                                     + u") para poder inclui-lo nos Vencimentos desta Nota!"_s);
            platform::abortSilently();
        }
        titulos << q.field(u"SEQUENCIAL_TITULO_PAGAR"_s).value();
    }
    platform::Connection& banco = q.database()->connection();
    // All the chosen titles tied in one statement, one unit.
    {
        platform::Transaction unidade(banco);
        banco.execute(u"UPDATE tulva_fin.titulo_pagar\n   SET sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA\n"
                      u" WHERE sequencial_titulo_pagar = ANY (CAST(:titulos AS numeric[]))"_s,
                      {{u"SEQUENCIAL_NOTA_ENTRADA"_s, nota_}, {u"titulos"_s, platform::arrayLiteral(titulos)}});
        unidade.commit();
    }
    AbreTitulos(nota_, cgc_, empresa_);
    if (AposVincular) AposVincular();
}

} // namespace tulva::entry_notes::subforms
