/*
 * Prints the freight letters of selected CT-e, each as three copies in one report band, and
 * creates their entry notes afterwards. imprimeCartaFrete splits the selection into letters never
 * printed and letters printed before; the first group is recorded and output at once, the second
 * goes through reimprimirCartaFrete and the second-copy decision. Both query results stay in the
 * object, because geraNotaEntradaCartaFrete works on the letters of the last run and so has to be
 * called after it. The report is also kept between runs, so its texts and marks are set anew each
 * time rather than assumed. Printed state lives in cte_carta_frete_emissao: a row there turns the
 * next print into a reprint.
 */
#include "fiscal_docs/cte/CartaFrete.h"

#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/printing/Code128.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <set>

namespace tulva::fiscal_docs::cte {

namespace {

// Used for literals with accents, which are stored as UTF-8 bytes in the source.
QString U(const char* s) { return QString::fromUtf8(s); }

QVariantList Lista(const std::vector<qint64>& ids)
{
    QVariantList l;
    for (qint64 id : ids) l << id;
    return l;
}

// One row per letter and cargo row of the CT-e given, in the order given; letters whose
// subcontractor is the company's own fleet (an entity of that code registered as a carrier with
// a company's CNPJ) are left out.
const char* const kSqlCartas = R"(
SELECT cf.sequencial_carta_frete, c.id_cte, c.serie, c.numero_documento, c.chave_acesso, c.data_emissao,
       lpad(CAST(CAST(nullif(regexp_replace(coalesce(c.serie, '') || coalesce(CAST(c.numero_documento AS text), ''),
                                            '[^0-9]', '', 'g'), '') AS numeric) AS text), 13, '0') AS numero_carta_frete,
       v.id_cte_viagem, v.registro_ciot,
       cf.total_subcontratacao, cf.valor_subcontratacao AS valor_combinado, cf.quantidade_entregue,
       cf.percentual_tolerancia, cf.tipo_tolerancia, coalesce(cf.outros_descontos, 0) AS outros_descontos,
       coalesce(v.valor_seguro_carta_frete, 0) AS valor_seguro, coalesce(v.valor_pedagio_carta_frete, 0) AS valor_pedagio,
       coalesce(v.valor_inss, 0) AS valor_inss, coalesce(v.valor_sestsenat, 0) AS valor_sistsenat,
       coalesce(v.valor_irrf, 0) AS valor_irrf,
       coalesce(cf.total_subcontratacao, 0) - coalesce(v.valor_inss, 0) - coalesce(v.valor_sestsenat, 0)
         - coalesce(c.subcontratado_adiantamento, 0) - coalesce(v.valor_pedagio_carta_frete, 0)
         - coalesce(v.valor_irrf, 0) - coalesce(v.valor_seguro_carta_frete, 0) AS saldo_receber,
       (SELECT fe.nome FROM tulva_rh.funcionario f JOIN tulva_ven.entidade fe ON fe.id_entidade = f.id_entidade
         WHERE upper(f.username) = tulva.usuario_banco() LIMIT 1) AS funcinario,
       em.nome AS emitente_razao_social, em.fantasia AS emitente_nome_fantasia, em.cpf_cnpj AS emitente_cnpj,
       em.rg_inscricao AS emitente_inscricao_estadual,
       em.endereco || ' - ' || em.numero AS emitente_logradouro_completo,
       em.cep || ' - ' || em.cidade || ' - ' || em.numero AS emitente_cep_completo,
       tm.nome AS tomador_razao_social,
       CASE WHEN c.tomador_papel IN (1, 2, 3) THEN tm.nome ELSE tm.fantasia END AS tomador_nome_fantasia,
       tm.cpf_cnpj AS tomador_cnpj, tm.rg_inscricao AS tomador_inscricao_estadual, tm.endereco AS tomador_logradouro,
       tm.numero AS tomador_numero, tm.endereco || ', ' || tm.numero AS tomador_logradouro_completo,
       tm.cep AS tomador_cep, tm.cidade AS tomador_cidade, tm.uf AS tomador_uf,
       mo.nome AS motorista_nome, mo.cpf AS motorista_cpf, me.rg_inscricao AS motorista_rg, me.fone AS motorista_fone,
       me.cidade AS motorista_cidade, me.uf AS motorista_uf, mf.cnh AS motorista_cnh,
       mf.validade_cnh AS motorista_validade_cnh, mf.numero_pis,
       c.subcontratado_id_entidade, su.nome AS subcontratado_nome,
       su.endereco || ', ' || su.numero AS subcontratado_endereco, su.cidade AS subcontratado_cidade,
       su.uf AS subcontratado_uf, su.fone AS subcontratado_fone, su.cpf_cnpj AS subcontratado_cpf_cnpj,
       su.rg_inscricao AS subcontratado_rg_inscricao,
       coalesce(c.subcontratado_adiantamento, 0) AS subcontratado_adiantamento,
       ex.nome || ' - ' || ex.endereco AS expedidor, rc.nome || ' - ' || rc.endereco AS recebedor,
       c.produto_predominante, c.valor_total_carga, c.valor_prestacao_servico_total,
       replace(rtrim(rtrim(CAST(ca.quantidade AS text), '0'), '.'), '.', ',') || ' ' || coalesce(ca.tipo_medida, '') AS quantidade,
       (SELECT string_agg(coalesce(nullif(d.numero, ''), substr(d.nfe_chave_acesso, 26, 9)), ',' ORDER BY d.id_cte_documento)
          FROM tulva_fis.cte_documento d WHERE d.id_cte = c.id_cte) AS nota_fiscal,
       e1.codigo_equipamento AS codigo_veiculo1, coalesce(b1.marca_bem, substr(e1.descricao_equipamento, 1, 30)) AS marca_veiculo1,
       e1.placa AS numero_placa1, e1.cidade_placa AS cidade_placa1, e1.uf AS uf_placa1,
       e2.codigo_equipamento AS codigo_veiculo2, coalesce(b2.marca_bem, substr(e2.descricao_equipamento, 1, 30)) AS marca_veiculo2,
       e2.placa AS numero_placa2, e2.cidade_placa AS cidade_placa2, e2.uf AS uf_placa2,
       e3.codigo_equipamento AS codigo_veiculo3, coalesce(b3.marca_bem, substr(e3.descricao_equipamento, 1, 30)) AS marca_veiculo3,
       e3.placa AS numero_placa3, e3.cidade_placa AS cidade_placa3, e3.uf AS uf_placa3,
       e4.codigo_equipamento AS codigo_veiculo4, coalesce(b4.marca_bem, substr(e4.descricao_equipamento, 1, 30)) AS marca_veiculo4,
       e4.placa AS numero_placa4, e4.cidade_placa AS cidade_placa4, e4.uf AS uf_placa4
  FROM tulva_fis.cte_carta_frete cf
  JOIN tulva_fis.cte c ON c.id_cte = cf.id_cte
  LEFT JOIN tulva_fis.cte_viagem v ON v.id_cte_viagem = c.id_cte_viagem
  LEFT JOIN tulva_ven.entidade em ON em.id_entidade = c.id_entidade_emit
  LEFT JOIN tulva_ven.entidade tm ON tm.id_entidade = CASE c.tomador_papel WHEN 0 THEN c.id_entidade_rem
         WHEN 1 THEN c.id_entidade_exped WHEN 2 THEN c.id_entidade_receb WHEN 3 THEN c.id_entidade_dest
         ELSE c.id_entidade_toma END
  LEFT JOIN LATERAL (SELECT m.nome, m.cpf, m.codigo_funcionario FROM tulva_fis.cte_motorista m
                      WHERE m.id_cte = c.id_cte ORDER BY m.id_cte_motorista LIMIT 1) mo ON true
  LEFT JOIN tulva_rh.funcionario mf ON mf.codigo_funcionario = mo.codigo_funcionario
  LEFT JOIN tulva_ven.entidade me ON me.id_entidade = mf.id_entidade
  LEFT JOIN tulva_ven.entidade su ON su.id_entidade = c.subcontratado_id_entidade
  LEFT JOIN tulva_ven.entidade ex ON ex.id_entidade = c.id_entidade_exped
  LEFT JOIN tulva_ven.entidade rc ON rc.id_entidade = c.id_entidade_receb
  LEFT JOIN tulva_fis.cte_carga ca ON ca.id_cte = c.id_cte
  LEFT JOIN tulva_fro.equipamento e1 ON e1.codigo_equipamento = v.codigo_veiculo1
  LEFT JOIN tulva_fis.bem b1 ON b1.sequencial_bem = e1.sequencial_bem
  LEFT JOIN tulva_fro.equipamento e2 ON e2.codigo_equipamento = v.codigo_veiculo2
  LEFT JOIN tulva_fis.bem b2 ON b2.sequencial_bem = e2.sequencial_bem
  LEFT JOIN tulva_fro.equipamento e3 ON e3.codigo_equipamento = v.codigo_veiculo3
  LEFT JOIN tulva_fis.bem b3 ON b3.sequencial_bem = e3.sequencial_bem
  LEFT JOIN tulva_fro.equipamento e4 ON e4.codigo_equipamento = v.codigo_veiculo4
  LEFT JOIN tulva_fis.bem b4 ON b4.sequencial_bem = e4.sequencial_bem
 WHERE c.id_cte = ANY(CAST(:ids AS numeric[]))
   AND NOT EXISTS (SELECT 1 FROM tulva_ven.entidade oe
                     JOIN tulva_ven.transportadora t ON t.id_entidade = oe.id_entidade
                     JOIN tulva_fis.empresa emp ON emp.cgc = oe.cpf_cnpj
                    WHERE oe.codigo_entidade = c.subcontratado_id_entidade)
 ORDER BY array_position(CAST(:ids AS numeric[]), c.id_cte), cf.sequencial_carta_frete, ca.id_cte_carga)";

// Null leaves the cell empty, while zero is printed as an amount, so a missing value and a value
// of nothing can be told apart on paper.
QString Dinheiro(const QVariant& v) { return v.isNull() ? QString() : platform::formatNumber(QStringLiteral("#,0.00"), v.toDouble()); }

// The distinct values of a column, in the order they come.
std::vector<qint64> Distintos(const platform::Result& r, const char* coluna)
{
    std::vector<qint64> l;
    // The set only tests for repeats and the vector keeps the order. A letter whose CT-e has two
    // cargo rows comes twice from kSqlCartas: 7, 7, 9 gives 7, 9, and so one emission record per
    // letter.
    std::set<qint64> vistos;
    const int c = r.columnIndex(QString::fromLatin1(coluna));
    for (int i = 0; i < r.rowCount(); ++i)
        if (vistos.insert(r.value(i, c).toLongLong()).second) l.push_back(r.value(i, c).toLongLong());
    return l;
}

// The element names of one copy (1 to 3) of the layout.
QString N(const char* nome, int via) { return QString::fromLatin1(nome) + QString::number(via); }

} // namespace

// Kept free of database and dialogs: the caller finds out whether the user is listed, asks if
// needed, and then acts on the flags returned. Only a definitive copy is recorded, and only it
// goes out without the "Sem Valor" mark.
DecisaoSegundaVia decidirSegundaVia(bool usuarioListado, RespostaSegundaVia resposta)
{
    // A user who is not listed is never asked: the reprint goes out marked as without value and
    // unrecorded, whatever resposta holds.
    if (!usuarioListado)
        return {.perguntar = false, .imprimir = true, .semValor = true, .registrar = false};
    switch (resposta) {
    // imprimir is not set here, and reimprimirCartaFrete stops on that flag.
    case RespostaSegundaVia::Nao: return {.perguntar = true};
    case RespostaSegundaVia::SimRascunho: return {.perguntar = true, .imprimir = true, .semValor = true};
    case RespostaSegundaVia::SimDefinitiva: return {.perguntar = true, .imprimir = true, .semValor = false, .registrar = true};
    }
    return {};
}

// Chooses the wording by whether the trip has a CIOT registration. With one, the paper is a
// transport contract; without one, it is a freight letter that can be exchanged at fuel stations.
// It depends on nothing but its arguments, and antesDaCarta calls it for every letter.
TextosCartaFrete textosCartaFrete(const QString& ciot, bool retirarCabecalho)
{
    TextosCartaFrete t;
    const QString atencao = U("A T E N Ç Ã O");
    // A CIOT made only of blanks counts as missing. When present, all three copies carry the same
    // notice with the number in it.
    if (!ciot.trimmed().isEmpty()) {
        const QString memo = QStringList{atencao, U("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"),
                                         U("REGISTRO NO CIOT: ") + ciot}.join(u'\n');
        t.memo1 = t.memo2 = t.memo3 = memo;
        t.rotuloContrato = QStringLiteral("CONTRATO DE TRANSPORTES");
        t.tituloTerceira = U("RODOVIÁRIO DE BENS");
    } else {
        // Without a CIOT each copy has its own notice: the first for whoever pays the advance, the
        // second stating it is not valid for receiving the freight, and the third valid for
        // exchange.
        t.memo3 = QStringList{atencao, U("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"), U("EM ATÉ 10 DIAS DA EMISSÃO")}.join(u'\n');
        t.rotuloContrato = QStringLiteral("CARTA FRETE");
        t.memo1 = QStringList{atencao, U("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"), U("PLACA E DADOS DO MOTORISTA")}.join(u'\n');
        t.tituloTerceira.clear();
        t.memo2 = QStringList{atencao, U("NÃO VALE PARA RECEBIMENTO DE FRETE")}.join(u'\n');
    }
    // With header removal on, a letter with a CIOT keeps its header and one without loses it; the
    // contract label goes in both cases. With it off, cabecalhoVisivel is left without a value and
    // antesDaCarta takes that as shown.
    if (retirarCabecalho) {
        t.cabecalhoVisivel = !ciot.trimmed().isEmpty();
        t.rotuloContratoVisivel = false;
    }
    return t;
}

// ---------------------------------------------------------------------------------------------

namespace {

// Height of one copy. The band is three of these, 283.5, and the copies start at 0, 94.5 and 189;
// a change here moves all of them, but the offsets inside a copy are fixed numbers.
constexpr double kAlturaVia = 94.5;

// The header elements of a copy (logo, company data with their labels, title).
const char* const kCabecalho[] = {"ppLogoEmpresa", "lblEmpresa", "txtEmpresa", "lblCNPJ", "txtCNPJ", "lblIE", "txtIE",
                                  "txtEndereco", "txtCEP", "lblTitulo"};

} // namespace

// Lays the whole letter out in a single detail band, so one data row yields all three copies
// together. Elements that change per letter get a name ending in the copy number, which
// antesDaCarta and mostrarSemValor later use to find them; renaming one here means renaming it
// there.
RelatorioCartaFrete::RelatorioCartaFrete()
{
    title = QStringLiteral("Carta Frete");
    marginTop = marginBottom = marginLeft = marginRight = 6.35;
    printIfEmpty = false;
    platform::ReportBand& b = band(platform::BandKind::Detail);
    b.height = 3 * kAlturaVia;
    const double w = contentWidth();
    const platform::ReportFont normal{QStringLiteral("Arial"), 7};
    const platform::ReportFont rotulo{QStringLiteral("Arial"), 6, true};
    const platform::ReportFont titulo{QStringLiteral("Arial"), 11, true};
    const platform::ReportFont grande{QStringLiteral("Arial"), 14, true};

    for (int via = 1; via <= 3; ++via) {
        // Everything in the loop is placed relative to this offset, so the shared part is written
        // once and lands identically on all copies.
        const double y = (via - 1) * kAlturaVia;
        // A caption above its value.
        const auto campo = [&](const QString& legenda, const char* campoDados, double x, double yy, double largura,
                               std::function<QString(const QVariant&)> formato = {}) {
            // The caption takes 3 and the value 3.5, which is why the rows below are spaced 7
            // apart: 24, 31, 38, 45. Values are named after copy and column, as in
            // "txt1DATA_EMISSAO".
            b.label(x, y + yy, largura, 3, legenda, rotulo);
            platform::ReportElement& e = b.field(x, y + yy + 3, largura, 3.5, QString::fromLatin1(campoDados), normal);
            e.name = N("txt", via) + QString::fromLatin1(campoDados);
            if (formato) e.format = std::move(formato);
        };
        // Two units shorter than the copy, which leaves a gap between one frame and the next.
        b.rectangle(0, y, w, kAlturaVia - 2);
        // Header: logo, company, number bar code.
        b.image(1, y + 1, 22, 12).name = N("ppLogoEmpresa", via);
        b.label(25, y + 1, 18, 3, QStringLiteral("Empresa:"), rotulo).name = N("lblEmpresa", via);
        b.field(25, y + 4, 80, 4, QStringLiteral("EMITENTE_RAZAO_SOCIAL"), {QStringLiteral("Arial"), 8, true}).name = N("txtEmpresa", via);
        b.label(25, y + 8, 10, 3, QStringLiteral("CNPJ:"), rotulo).name = N("lblCNPJ", via);
        b.field(35, y + 8, 35, 3, QStringLiteral("EMITENTE_CNPJ"), normal).name = N("txtCNPJ", via);
        b.label(70, y + 8, 8, 3, QStringLiteral("IE:"), rotulo).name = N("lblIE", via);
        b.field(78, y + 8, 30, 3, QStringLiteral("EMITENTE_INSCRICAO_ESTADUAL"), normal).name = N("txtIE", via);
        b.field(25, y + 11, 85, 3, QStringLiteral("EMITENTE_LOGRADOURO_COMPLETO"), normal).name = N("txtEndereco", via);
        b.field(25, y + 14, 85, 3, QStringLiteral("EMITENTE_CEP_COMPLETO"), normal).name = N("txtCEP", via);
        // Only the place is reserved here; the picture depends on the letter's number and is set
        // in antesDaCarta.
        platform::ReportElement& barras = b.image(112, y + 1, 60, 11);
        barras.name = N("imgCodigoBarras", via);
        barras.bars = true;
        platform::ReportElement& semValor = b.label(112, y + 12, 60, 6, QStringLiteral("Sem Valor"), grande, Qt::AlignCenter);
        semValor.name = N("lblSemValor", via);
        // Hidden until mostrarSemValor shows it. It shares the area under the bar code and has to
        // keep its name in all copies, since they are switched together.
        semValor.visible = false;
        platform::ReportElement& t = b.label(0, y + 18, w, 5, {}, titulo, Qt::AlignCenter);
        t.name = N("lblTitulo", via);
        // The first two titles are fixed. The third stays empty because it depends on the CIOT and
        // is filled in for each letter.
        t.text = via == 1 ? QStringLiteral("ADIANTAMENTO DE FRETE") : via == 2 ? QStringLiteral("MOTORISTA") : QString();
        // Exists on the third copy alone, so its name has no copy number and it is not part of
        // kCabecalho; its visibility follows its own rule.
        if (via == 3) {
            platform::ReportElement& contrato = b.label(0, y + 14, w, 4, {}, titulo, Qt::AlignCenter);
            contrato.name = QStringLiteral("lblContrato");
        }

        campo(U("Data de Emissão"), "DATA_EMISSAO", 2, 24, 30);
        campo(QStringLiteral("Viagem"), "ID_CTE_VIAGEM", 34, 24, 20);
        campo(QStringLiteral("Chave CT-e"), "CHAVE_ACESSO", 56, 24, 80);
        campo(QStringLiteral("Cliente Pagador"), "TOMADOR_RAZAO_SOCIAL", 138, 24, 58);
        campo(U("Proprietário"), "SUBCONTRATADO_NOME", 2, 31, 70);
        campo(QStringLiteral("CPF/CNPJ"), "SUBCONTRATADO_CPF_CNPJ", 74, 31, 30);
        for (int p = 1; p <= 4; ++p) {
            // Four vehicle columns 22.5 apart, starting at 106, 128.5, 151 and 173.5. An absent
            // vehicle still takes its column, since the query joins each one optionally.
            const double x = 106 + (p - 1) * 22.5;
            b.label(x, y + 31, 22, 3, QStringLiteral("Placa %1").arg(p), rotulo);
            b.field(x, y + 34, 22, 3, QStringLiteral("NUMERO_PLACA%1").arg(p), normal);
            b.field(x, y + 37, 22, 3, QStringLiteral("MARCA_VEICULO%1").arg(p), normal);
            b.field(x, y + 40, 17, 3, QStringLiteral("CIDADE_PLACA%1").arg(p), normal);
            b.field(x + 17, y + 40, 5, 3, QStringLiteral("UF_PLACA%1").arg(p), normal);
        }
        // The vehicle block occupies the right side from 106 down to 43, so this row has to end
        // before 106; only from 45 on is the full width free again.
        campo(QStringLiteral("Motorista"), "MOTORISTA_NOME", 2, 38, 60);
        campo(QStringLiteral("CPF"), "MOTORISTA_CPF", 64, 38, 25);
        campo(QStringLiteral("RG"), "MOTORISTA_RG", 2, 45, 25);
        campo(QStringLiteral("Fone"), "MOTORISTA_FONE", 29, 45, 22);
        campo(QStringLiteral("Cidade"), "MOTORISTA_CIDADE", 53, 45, 30);
        campo(QStringLiteral("UF"), "MOTORISTA_UF", 85, 45, 6);
        campo(QStringLiteral("CNH"), "MOTORISTA_CNH", 106, 45, 25);
        campo(QStringLiteral("Validade"), "MOTORISTA_VALIDADE_CNH", 133, 45, 20);
        campo(QStringLiteral("PIS"), "NUMERO_PIS", 155, 45, 30);
        b.label(2, y + 52, 120, 3, QStringLiteral("M E R C A D O R I A    T R A N S P O R T A D A "), rotulo);
        campo(QStringLiteral("Natureza"), "PRODUTO_PREDOMINANTE", 2, 55, 50);
        campo(QStringLiteral("Valor"), "VALOR_TOTAL_CARGA", 54, 55, 25, Dinheiro);
        campo(QStringLiteral("Quantidade"), "QUANTIDADE", 81, 55, 30);
        campo(QStringLiteral("Notas Fiscais"), "NOTA_FISCAL", 113, 55, 83);
        campo(QStringLiteral("Local de Coleta"), "EXPEDIDOR", 2, 62, 95);
        campo(QStringLiteral("Local de Entrega"), "RECEBEDOR", 99, 62, 97);

        // Covers 131 to 196 across and 69 to 83 down on every copy. The amounts placed beside it
        // must therefore end before 131, as the last ones do: 117 + 12 = 129 on the second copy
        // and 90 + 38 = 128 on the third.
        platform::ReportElement& memo = b.label(131, y + 69, 65, 14, {}, {QStringLiteral("Arial"), 6, true});
        memo.name = N("memoAtencao", via);
        memo.wordWrap = true;
        memo.alignment = Qt::AlignLeft | Qt::AlignTop;

        // From here on the copies differ: the first shows just the advance, the second the full
        // settlement, and the third a shorter settlement with the correspondence address and
        // signature captions.
        if (via == 1) {
            campo(QStringLiteral("Adiantamento de Frete R$"), "SUBCONTRATADO_ADIANTAMENTO", 2, 69, 40, Dinheiro);
            campo(QStringLiteral("Outros"), "OUTROS_DESCONTOS", 44, 69, 30, Dinheiro);
            campo(QStringLiteral("Reimpresso por:"), "FUNCINARIO", 2, 76, 70);
        } else if (via == 2) {
            campo(QStringLiteral("Adiantamento R$"), "SUBCONTRATADO_ADIANTAMENTO", 2, 69, 24, Dinheiro);
            campo(QStringLiteral("(-) Imp Renda na Fonte"), "VALOR_IRRF", 28, 69, 24, Dinheiro);
            campo(QStringLiteral("Frete Combinando R$"), "VALOR_COMBINADO", 54, 69, 24, Dinheiro);
            campo(QStringLiteral("Peso Chegada"), "QUANTIDADE_ENTREGUE", 80, 69, 22);
            campo(QStringLiteral("Tolerância %"), "PERCENTUAL_TOLERANCIA", 104, 69, 12);
            campo(QStringLiteral("Tipo"), "TIPO_TOLERANCIA", 117, 69, 12);
            // A caption with no column bound to it; the same goes for the other bare labels of the
            // settlement.
            b.label(2, y + 76, 24, 3, QStringLiteral("Descontar Quebras"), rotulo);
            campo(QStringLiteral("Total"), "TOTAL_SUBCONTRATACAO", 28, 76, 24, Dinheiro);
            b.label(54, y + 76, 24, 3, U("Diferença"), rotulo);
            campo(QStringLiteral("(-) Seguro"), "VALOR_SEGURO", 2, 83, 18, Dinheiro);
            campo(QStringLiteral("(-) INSS"), "VALOR_INSS", 21, 83, 18, Dinheiro);
            b.label(40, y + 83, 22, 3, QStringLiteral("(-) Falta Mercadorias kg"), rotulo);
            campo(QStringLiteral("(-) SEST/SENAT"), "VALOR_SISTSENAT", 63, 83, 20, Dinheiro);
            campo(QStringLiteral("(-) Pedagio"), "VALOR_PEDAGIO", 84, 83, 18, Dinheiro);
            campo(QStringLiteral("(-) Outros"), "OUTROS_DESCONTOS", 103, 83, 14, Dinheiro);
            // The balance arrives ready from kSqlCartas, where null parts count as zero; the
            // report does no arithmetic. With a total of 1000, an advance of 300 and a toll of 50
            // and no other deductions, it shows 650.
            campo(QStringLiteral("Saldo a Receber"), "SALDO_RECEBER", 130, 83, 30, Dinheiro);
            b.label(162, y + 83, 30, 3, QStringLiteral("Obs."), rotulo);
        } else {
            campo(QStringLiteral("Valor do Frete"), "TOTAL_SUBCONTRATACAO", 2, 69, 18, Dinheiro);
            campo(QStringLiteral("( - ) Seguro"), "VALOR_SEGURO", 21, 69, 16, Dinheiro);
            campo(QStringLiteral("( - ) Pedagio"), "VALOR_PEDAGIO", 38, 69, 16, Dinheiro);
            campo(QStringLiteral("( - ) INSS"), "VALOR_INSS", 55, 69, 16, Dinheiro);
            campo(QStringLiteral("( - ) SEST/SENAT"), "VALOR_SISTSENAT", 72, 69, 18, Dinheiro);
            campo(QStringLiteral("( - ) Adiantamento"), "SUBCONTRATADO_ADIANTAMENTO", 91, 69, 20, Dinheiro);
            b.label(2, y + 76, 26, 3, QStringLiteral("( - ) Falta Mercadorias Kg"), rotulo);
            campo(QStringLiteral("( - ) IRRF"), "VALOR_IRRF", 30, 76, 16, Dinheiro);
            campo(QStringLiteral("( - ) Outros"), "OUTROS_DESCONTOS", 47, 76, 16, Dinheiro);
            campo(QStringLiteral("Saldo a Receber"), "SALDO_RECEBER", 64, 76, 24, Dinheiro);
            campo(QStringLiteral("Reimpresso por:"), "FUNCINARIO", 90, 76, 38);
            b.label(2, y + 83, 60, 3, U("ENDEREÇO PARA CORRESPONDÊNCIA"), rotulo);
            // The company's address again, but without an element name, so it stays on the paper
            // when the header elements are hidden.
            b.field(2, y + 86, 80, 3, QStringLiteral("EMITENTE_LOGRADOURO_COMPLETO"), normal);
            b.field(2, y + 89, 80, 3, QStringLiteral("EMITENTE_CEP_COMPLETO"), normal);
            b.label(84, y + 86, 40, 3, U("Nome do Funcionário"), rotulo);
            b.label(130, y + 86, 40, 3, QStringLiteral("Assinatura"), rotulo);
        }
    }
    // Each letter's texts, header and bar code, set as its band prints.
    b.beforePrint = [this] {
        // The callback holds this object's address, so the report must not be moved or copied once
        // built. CartaFrete keeps it as a member for its whole life.
        antesDaCarta();
        return true;
    };
}

// The setting outlasts a print because the report object is reused. Both print paths therefore
// call this before output, with true or false, rather than only when the mark is wanted.
void RelatorioCartaFrete::mostrarSemValor(bool mostrar)
{
    platform::ReportBand& b = band(platform::BandKind::Detail);
    for (int via = 1; via <= 3; ++via) b.element(N("lblSemValor", via)).visible = mostrar;
}

// Reads the row about to be printed and sets every changing element, including visibility, in both
// directions. The elements are the same for all letters, so anything set only under a condition
// would carry over from one letter to the next.
void RelatorioCartaFrete::antesDaCarta()
{
    // emitir attaches the rows just for the length of an output; outside it there is no letter to
    // read.
    if (!data)
        return;
    platform::ReportBand& b = band(platform::BandKind::Detail);
    // A null CIOT reads as empty text and leads to the freight letter wording. The header rule is
    // one for the run, while the CIOT is looked at letter by letter.
    const TextosCartaFrete t = textosCartaFrete(data->value(QStringLiteral("REGISTRO_CIOT")).toString(), retirarCabecalho);
    b.element(QStringLiteral("memoAtencao1")).text = t.memo1;
    b.element(QStringLiteral("memoAtencao2")).text = t.memo2;
    b.element(QStringLiteral("memoAtencao3")).text = t.memo3;
    b.element(QStringLiteral("lblContrato")).text = t.rotuloContrato;
    b.element(QStringLiteral("lblTitulo3")).text = t.tituloTerceira;
    // Visibility as the layout has it (everything shown) unless the header-removal rule decides.
    const bool cabecalho = t.cabecalhoVisivel.value_or(true);
    for (int via = 1; via <= 3; ++via)
        for (const char* nome : kCabecalho) b.element(N(nome, via)).visible = cabecalho;
    b.element(QStringLiteral("lblContrato")).visible = t.rotuloContratoVisivel;
    // The number is the digits of series and document number joined and padded to 13: series 1 and
    // number 4567 give 0000000014567. It is encoded once and the same image serves the three
    // copies.
    const QImage barras = platform::code128Image(data->value(QStringLiteral("NUMERO_CARTA_FRETE")).toString());
    for (int via = 1; via <= 3; ++via) b.element(N("imgCodigoBarras", via)).image = barras;
}

// ---------------------------------------------------------------------------------------------

RespostaSegundaVia PerguntaSegundaVia(const QString& numeros)
{
    // Asks once for all the letters listed in numeros, so one answer covers the whole reprint. It
    // only returns the choice; printing and recording are left to the caller.
    QDialog d;
    d.setObjectName(QStringLiteral("F_ReimpressaoCartaFrete"));
    d.setWindowTitle(U("Reimpressão de Carta frete"));
    d.resize(360, 150);
    platform::FormBuilder ui(&d);
    platform::Area corpo = ui.area(&d, platform::Arrange::Column);
    corpo.label(QStringLiteral("lblMensagem"), U("Carta Frete  Nº [") + numeros + U("] já impressa.") + u'\n' +
                                                   QStringLiteral("Deseja reimprimir?"));
    QCheckBox* rascunho = corpo.check(QStringLiteral("chkModoRascunho"), QStringLiteral("Modo Rascunho."));
    // Ticked from the start, so simply confirming gives a draft marked "Sem Valor"; a definitive,
    // recorded copy takes the extra step of clearing it.
    rascunho->setChecked(true);
    rascunho->setMinimumWidth(300);
    platform::Area botoes = corpo.nested(platform::Arrange::Row);
    botoes.stretch();
    QPushButton* sim = botoes.button(QStringLiteral("btnYes"), QStringLiteral("&Sim"));
    QPushButton* nao = botoes.button(QStringLiteral("btnNo"), QStringLiteral("&Não"));
    // Capturing the dialog by reference works because it outlives its own modal loop: both are
    // confined to this function.
    ui.on(sim, [&d] { d.done(QMessageBox::Yes); });
    ui.on(nao, [&d] { d.done(QMessageBox::No); });
    // Closing the window by any way other than the yes button counts as a refusal.
    if (platform::Dialogs::exec(d) != QMessageBox::Yes)
        return RespostaSegundaVia::Nao;
    return rascunho->isChecked() ? RespostaSegundaVia::SimRascunho : RespostaSegundaVia::SimDefinitiva;
}

// The question and the output are function members filled with defaults here, so they can be
// replaced, for instance to run the flow without a dialog or a printer.
CartaFrete::CartaFrete(platform::Connection& banco) : banco_(banco)
{
    perguntarSegundaVia = PerguntaSegundaVia;
    saida = [](RelatorioCartaFrete& r, bool imprimir) {
        if (imprimir)
            r.print(platform::PrinterChoice{});
        else
            r.preview();
    };
}

// The result can have fewer CT-e than were asked for, as those without a letter or carried by the
// company's own fleet drop out, and more rows than letters when there are several cargo rows. It
// is returned on the heap because the caller keeps it as a member beyond the print.
std::unique_ptr<platform::Result> CartaFrete::cartas(const std::vector<qint64>& ids)
{
    return std::make_unique<platform::Result>(
        banco_.exec(QString::fromUtf8(kSqlCartas), {{QStringLiteral("ids"), platform::arrayLiteral(Lista(ids))}}));
}

// The row source is local while the report outlives it, so the pointer is attached just before the
// output and taken away before returning.
void CartaFrete::emitir(const platform::Result& cartas, bool imprimir)
{
    platform::TableRowSource linhas(cartas);
    relatorio_.data = &linhas;
    saida(relatorio_, imprimir);
    relatorio_.data = nullptr;
}

// Checks each CT-e, sorts it into new or already printed, loads the letters of both groups and
// outputs them separately: a mixed selection gives first the new letters and then the reprints,
// each as its own output.
void CartaFrete::imprimeCartaFrete(const std::vector<qint64>& idsCTe, bool imprimir)
{
    // Dropped before any early return, so that a run with nothing selected does not leave the
    // previous run's letters for geraNotaEntradaCartaFrete.
    primeira_.reset();
    impressas_.reset();
    if (idsCTe.empty()) {
        platform::Messages::advertencia(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        return;
    }
    // One row per CT-e in the order selected. A CT-e counts as printed as soon as any of its
    // letters has an emission record, and then all its letters are treated as reprints. A null
    // situation becomes a blank and a null emission form becomes 1.
    const platform::Result sel = banco_.exec(QStringLiteral(R"(
        SELECT c.id_cte, c.numero_documento, coalesce(c.situacao, ' ') AS situacao, coalesce(c.forma_emissao, 1) AS forma,
               EXISTS (SELECT 1 FROM tulva_fis.cte_carta_frete cf JOIN tulva_fis.cte_carta_frete_emissao e
                              ON e.id_cte_carta_frete = cf.sequencial_carta_frete WHERE cf.id_cte = c.id_cte) AS impressa,
               coalesce((SELECT max(p.retirar_cabecalho_carta_frete) FROM tulva_ven.parametros p
                          WHERE p.sequencial_transportadora = c.id_entidade_emit), 0) AS retirar
          FROM tulva_fis.cte c WHERE c.id_cte = ANY(CAST(:ids AS numeric[]))
         ORDER BY array_position(CAST(:ids AS numeric[]), c.id_cte))"),
                                             {{QStringLiteral("ids"), platform::arrayLiteral(Lista(idsCTe))}});
    std::vector<qint64> novas, jaImpressas;
    for (int i = 0; i < sel.rowCount(); ++i) {
        // Authorisation is demanded only of emission form 1. A CT-e with a blank situation is
        // refused under form 1 but accepted under any other form.
        if (sel.value(i, 2).toString() != u"A" && sel.value(i, 3).toInt() == 1) {
            platform::Messages::advertencia(QStringLiteral("O CT-e ") + sel.value(i, 1).toString() +
                                            U(" Não esta com situação Autorizada! Por favor Verifique."));
            // Leaves out this CT-e alone; the rest of the selection goes on.
            continue;
        }
        (sel.value(i, 4).toBool() ? jaImpressas : novas).push_back(sel.value(i, 0).toLongLong());
    }
    // The header rule of the CT-e the selection stands on: the first one.
    relatorio_.retirarCabecalho = sel.rowCount() > 0 && sel.value(0, 5).toInt() == 1;

    // Both results are loaded even when a list is empty, so the row counts below can be read
    // without testing the pointers.
    primeira_ = cartas(novas);
    impressas_ = cartas(jaImpressas);
    if (primeira_->rowCount() > 0) {
        // The prints are recorded with the report's output: a print that fails records nothing.
        platform::Transaction t(banco_);
        // Goes through the distinct letters and not the rows, since several cargo rows would
        // otherwise record the same print more than once.
        for (qint64 carta : Distintos(*primeira_, "sequencial_carta_frete")) registrarEmissaoCartaFrete(carta);
        // A first print never carries the marks a reprint left shown.
        relatorio_.mostrarSemValor(false);
        // With imprimir false this is a preview, but the letters are recorded all the same and
        // count as printed in the next run.
        emitir(*primeira_, imprimir);
        t.commit();
    }
    if (impressas_->rowCount() > 0)
        reimprimirCartaFrete(imprimir);
}

// Works on the letters left in impressas_ by imprimeCartaFrete. It finds out whether the user may
// choose, asks if so, and lets decidirSegundaVia settle what is printed, marked and recorded.
void CartaFrete::reimprimirCartaFrete(bool imprimir)
{
    if (!impressas_ || impressas_->rowCount() == 0)
        return;
    const bool listado = banco_.scalar(QStringLiteral(
        "SELECT EXISTS (SELECT 1 FROM tulva_fis.parametros_usuario_2via WHERE usuario = trim(tulva.usuario_banco()))")).toBool();
    // Starts as a refusal, which only matters for listed users; for the others the decision does
    // not look at it.
    RespostaSegundaVia resposta = RespostaSegundaVia::Nao;
    if (listado) {
        QStringList numeros;
        std::set<QString> vistos;
        const int c = impressas_->columnIndex(QStringLiteral("numero_carta_frete"));
        for (int i = 0; i < impressas_->rowCount(); ++i) {
            // The conversion to a number removes the padding, so 0000000014567 is shown as 14567.
            // The set keeps a letter with several cargo rows from being listed twice.
            const QString n = QString::number(impressas_->value(i, c).toString().toLongLong());
            if (vistos.insert(n).second) numeros << n;
        }
        resposta = perguntarSegundaVia(numeros.join(QStringLiteral(", ")));
    }
    const DecisaoSegundaVia d = decidirSegundaVia(listado, resposta);
    // On a refusal nothing is output or recorded, yet impressas_ stays filled, so these letters
    // still take part in geraNotaEntradaCartaFrete.
    if (!d.imprimir)
        return;
    relatorio_.mostrarSemValor(d.semValor);
    // Opened whether or not anything is recorded; for a definitive copy it ties the emission
    // records to the output, as with a first print.
    platform::Transaction t(banco_);
    if (d.registrar)
        for (qint64 carta : Distintos(*impressas_, "sequencial_carta_frete")) registrarEmissaoCartaFrete(carta);
    emitir(*impressas_, imprimir);
    t.commit();
}

// The row written here is what the selection query looks for, so from the commit on the letter is
// a reprint. The caller holds the transaction.
void CartaFrete::registrarEmissaoCartaFrete(qint64 sequencialCartaFrete)
{
    banco_.exec(QStringLiteral(R"(
        INSERT INTO tulva_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, id_cte_carta_frete, usuario, data)
        VALUES (nextval('tulva_fis.sq_cte_carta_frete_emissao'), :carta, tulva.usuario_banco(), localtimestamp(0)))"),
                {{QStringLiteral("carta"), sequencialCartaFrete}});
}

void CartaFrete::geraNotaEntradaCartaFrete()
{
    // Every letter of the run, first prints and reprints alike, gets its entry note only while
    // none carries it: a second call for the same run adds no second payable.
    std::vector<qint64> ctes;
    // One set spans both results, so a CT-e enters the list once, with first prints ahead of
    // reprints.
    std::set<qint64> vistos;
    // Before the first run, or after one with nothing selected, both pointers are null and the
    // list stays empty.
    for (const platform::Result* r : {primeira_.get(), impressas_.get()}) {
        if (!r) continue;
        for (qint64 id : Distintos(*r, "id_cte"))
            if (vistos.insert(id).second) ctes.push_back(id);
    }
    if (ctes.empty())
        return;
    // The test is made per letter but the answer is per CT-e, so one with two letters lacking a
    // note comes once. The position is selected as well because PostgreSQL, under DISTINCT, sorts
    // only by columns in the select list.
    const platform::Result semNota = banco_.exec(QStringLiteral(R"(
        SELECT DISTINCT cf.id_cte, array_position(CAST(:ids AS numeric[]), cf.id_cte)
          FROM tulva_fis.cte_carta_frete cf
         WHERE cf.id_cte = ANY(CAST(:ids AS numeric[]))
           AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada n WHERE n.sequencial_carta_frete = cf.sequencial_carta_frete)
         ORDER BY 2)"),
                                                 {{QStringLiteral("ids"), platform::arrayLiteral(Lista(ctes))}});
    // The procedure takes the CT-e's id, not the letter's, which is why the letters were reduced
    // to distinct CT-e before this point.
    for (int i = 0; i < semNota.rowCount(); ++i)
        banco_.exec(QStringLiteral("CALL tulva_fis_pkg_cte.gerar_nota_entrada_carta_frete(:id)"),
                    {{QStringLiteral("id"), semNota.value(i, 0)}});
}

} // namespace tulva::fiscal_docs::cte
