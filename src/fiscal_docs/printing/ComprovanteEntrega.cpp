// The delivery proof: its rows read once for the notes of key 1, its blocks in two copies.
#include "fiscal_docs/printing/ComprovanteEntrega.h"

#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/printing/PrintServices.h"

#include <QDate>
#include <QHash>
#include <QImage>

#include <algorithm>

namespace tulva::fiscal_docs::printing {

using namespace Qt::StringLiterals;

namespace {

// Every item line of every note, in the note's line order.
const char* const kSqlComprovante = R"(
    SELECT id_nota_fiscal, linha, codigo_produto, descricao, unidade, quantidade_volumes, peso,
           valor_unitario, valor_icms_st, valor_total
      FROM tulva_ven.v_itens_comprovante_entrega
     ORDER BY id_nota_fiscal, linha)";

// The notes: the title's texts, the totals over the same item rules and the receipt text
// (the amount in the Brazilian form at any size), one row a note. A typed note without an order
// takes its representative and charge species from its outgoing note or its first title.
const char* const kSqlComprovanteTotal = R"(
    SELECT nf.id_nota_fiscal, nf.codigo_empresa AS codigo_emitente, e.razao_social,
           concat(nf.especie, ' ', nf.numero_documento) AS documento, ns.nota_saida,
           nf.id_entidade_dest, en.fantasia AS cliente_fantasia,
           concat(nf.id_entidade_dest, ' - ', coalesce(en.nome, nf.nome_dest)) AS cliente_descricao,
           tulva.formata_cnpj(nf.documento_dest) AS cliente_cnpj,
           concat(nf.logradouro_dest, ', ', nf.numero_dest) AS cliente_endereco1,
           concat('CEP ', nf.cep_dest, ' - ', nf.bairro_dest, ' - ', nf.municipio_dest, ' - ', nf.uf_dest)
             AS cliente_endereco2,
           'Fone:' || coalesce(substr(tel.telefones, 1, 100),
                               concat(en.telefone, CASE WHEN coalesce(en.celular, '') <> ''
                                                        THEN ' / ' || en.celular END)) AS cliente_telefone,
           nf.data_emissao, p.numero_pedido, p.sequencial_pedido, p.sequencial_categoria_pedido,
           cat.descricao AS categoria,
           CASE WHEN coalesce(p.codigo_representante, tr.codigo_representante) IS NOT NULL
                THEN concat(coalesce(p.codigo_representante, tr.codigo_representante), ' - ', r.razao_social) END AS agente,
           CASE WHEN f.codigo_funcionario IS NOT NULL
                THEN concat(f.codigo_funcionario, ' - ', fe.nome) ELSE '' END AS motorista,
           p.ordem_carregamento, rv.descricao AS regiao_venda_nome, rom.placa_veiculo,
           rom.sequencial_romaneio, ec.descricao AS especie_cobranca, cp.descricao AS condicao_pagamento,
           t.quantidade_itens, t.quantidade_volumes_geral, t.peso_geral, t.valor_total_geral,
           trim(concat('Recebemos de ', coalesce(en.nome, nf.nome_dest), ' (', tulva.formata_cnpj(nf.documento_dest),
                       ') a importância de R$ ', tulva.valor_brasileiro(round(t.valor_total_geral, 2)))) AS dados_recibo,
           coalesce(par.imprime_recibo_pgto_entrega, 0) AS imprime_recibo_pgto_entrega
      FROM (SELECT id_nota_fiscal, count(*) AS quantidade_itens, sum(quantidade_volumes) AS quantidade_volumes_geral,
                   sum(peso) AS peso_geral, sum(valor_total) AS valor_total_geral
              FROM tulva_ven.v_itens_comprovante_entrega GROUP BY id_nota_fiscal) t
      JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = t.id_nota_fiscal
      JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
      LEFT JOIN tulva_ven.parametros par ON par.codigo_empresa = nf.codigo_empresa
      LEFT JOIN tulva_ven.entidade en ON en.id_entidade = nf.id_entidade_dest
      LEFT JOIN (SELECT id_entidade, string_agg(telefone, ' / ' ORDER BY id_telefone_entidade) AS telefones
                   FROM tulva_ven.telefone_entidade WHERE tipo_telefone IN ('PR', 'CO')
                  GROUP BY id_entidade) tel ON tel.id_entidade = nf.id_entidade_dest
      LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
      LEFT JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = p.sequencial_categoria_pedido
      LEFT JOIN LATERAL (SELECT t.codigo_representante, t.id_especie_cobranca
                           FROM tulva_fin.relacionamento_titulo_receber rt
                           JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber
                          WHERE rt.sequencial_nota_saida = ns.sequencial_nota_saida
                          ORDER BY t.data_vencimento, t.sequencial_titulo_receber LIMIT 1) tr ON true
      LEFT JOIN tulva_fin.representante r ON r.codigo_representante = coalesce(p.codigo_representante, tr.codigo_representante)
      LEFT JOIN tulva_ven.romaneio rom ON rom.sequencial_romaneio = coalesce(ns.sequencial_romaneio, p.sequencial_romaneio)
      LEFT JOIN tulva_rh.funcionario f ON f.codigo_funcionario = rom.codigo_motorista
      LEFT JOIN tulva_ven.entidade fe ON fe.id_entidade = f.id_entidade
      LEFT JOIN tulva_ven.regiao_venda rv ON rv.sequencial_regiao_venda = p.sequencial_regiao_venda
      LEFT JOIN tulva_fin.especie_cobranca ec
        ON ec.id_especie_cobranca = coalesce(p.id_especie_cobranca, ns.id_especie_cobranca, tr.id_especie_cobranca)
      LEFT JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento
     ORDER BY nf.id_nota_fiscal)";

// The receivable titles of every note.
const char* const kSqlComprovanteTitulos = R"(
    SELECT ns.id_nota_fiscal, t.numero_titulo, t.data_vencimento, t.valor
      FROM tulva_mat.nota_saida ns
      JOIN tulva_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = ns.sequencial_nota_saida
      JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber
     WHERE ns.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
     ORDER BY ns.id_nota_fiscal, t.data_vencimento, t.numero_titulo)";

// The slaughter records of the order items' batches of the orders in key 13, for companies
// that print them.
const char* const kSqlComprovanteRastreabilidade = R"(
    SELECT ra.especie, ra.sequencia_abate, ra.data_abate, l.quantidade, pr.codigo_produto,
           pr.descricao AS produto, l.peso, coalesce(isp.valor_unitario, 0) AS valor_unitario,
           round(coalesce(l.peso, 0) * coalesce(isp.valor_unitario, 0), 2) AS valor_total,
           concat(nf.id_entidade_dest, ' - ', nf.nome_dest) AS cliente, cp.descricao AS condicao_pagamento,
           p.numero_pedido, concat(nf.especie, ' ', nf.numero_documento) AS documento, nf.data_emissao
      FROM tulva_ven.pedido p
      JOIN tulva_ven.parametros par ON par.codigo_empresa = p.codigo_empresa AND par.imp_rastreab_comprov_entrega = 1
      JOIN tulva_ven.item_pedido ip ON ip.sequencial_pedido = p.sequencial_pedido
      JOIN tulva_ven.item_pedido_lote l ON l.sequencial_item_pedido = ip.sequencial_item_pedido
      JOIN tulva_pcp.lote_entrada le ON le.id_lote_entrada = l.id_lote
      JOIN tulva_pcp.quarteio q ON q.id_quarteio = le.id_quarteio
      JOIN tulva_pec.registro_abate ra ON ra.id_registro_abate = q.id_registro_abate
      JOIN tulva_ven.produto pr ON pr.sequencial_produto = coalesce(l.sequencial_produto, ip.sequencial_produto)
      LEFT JOIN tulva_ven.item_saida_produto isp ON isp.id_item_saida_produto = l.id_item_saida_produto
      LEFT JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = p.sequencial_pedido
      LEFT JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
      LEFT JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento
     WHERE p.sequencial_pedido IN (SELECT numero FROM tulva.clausula_in WHERE chave = 13)
     ORDER BY cliente, ra.sequencia_abate, l.id_item_pedido_lote)";

// Money with two decimals. A null gives empty text, so a missing amount prints blank and not as
// zero.
QString Dinheiro(const QVariant& v) { return v.isNull() ? QString() : platform::formatNumber(u"#,##0.00"_s, v.toDouble()); }
// Up to three decimals, none shown when they are zeros.
QString Quantidade(const QVariant& v)
{
    if (v.isNull()) return {};
    QString t = platform::formatNumber(u"#,##0.000"_s, v.toDouble());
    while (t.endsWith(u'0')) t.chop(1);
    // Runs after the loop above has stopped at the comma: 12.5 goes from "12,500" to "12,5", while
    // 10 goes from "10,000" to "10," and here to "10". As the mask gives three decimals, the zeros
    // of the whole part are not reached.
    if (t.endsWith(u',')) t.chop(1);
    return t;
}
// A null, or a value that holds no valid date, gives empty text.
QString Data(const QVariant& v) { return v.isNull() ? QString() : v.toDate().toString(u"dd/MM/yyyy"_s); }

// Heights in millimetres: the copy's title and column heads, one item line, the closing part.
constexpr double kTitulo = 36, kLinha = 4, kFechamento = 30, kRecibo = 34;

} // namespace

// The rows read, and the walk the report makes over them: note, block, copy, line.
struct RelatorioComprovante::Dados : platform::RowSource {
    // A block of a note's item lines: its number within the note, the note's number of blocks
    // and its first and last rows of `linhas`.
    struct Bloco {
        // The note's ID_NOTA_FISCAL, not a row number; its row in `notas` is found through
        // notaPorId.
        qint64 nota;
        int numero;
        int quantos;
        // Both ends are inclusive: a block with primeira 26 and ultima 29 holds four lines.
        int primeira;
        int ultima;
    };
    // One printed item line. Each row of `linhas` appears in two steps, one for each copy, so the
    // report walks twice as many steps as there are lines read.
    struct Passo {
        int bloco;   // index of `blocos`
        int via;     // 1 or 2
        int linha;   // row of `linhas`
    };
    // Read once by the constructor; blocks and steps hold row indexes into these results, so the
    // results must not be reordered or replaced afterwards.
    platform::Result linhas, notas, titulos;
    std::vector<Bloco> blocos;
    QHash<qint64, int> notaPorId;           // row of `notas`
    // A note without titles has no entry, and looking it up gives empty text.
    QHash<qint64, QString> vencimentos;     // the titles' text of each note
    // Ordered by block, then copy, then line. The report's groups break when their key changes, so
    // this order is what keeps a copy's lines together.
    std::vector<Passo> passos;
    std::size_t atual = 0;
    int linhasPorBloco = 13;
    // The copy being printed (set by its header) and the filler left under its lines.
    int blocoAtual = -1;
    // The header sets this together with blocoAtual. Until the first header prints, blocoAtual is
    // -1 and the note's fields read as null.
    int viaAtual = 1;
    double enchimento = 0;

    void first() override { atual = 0; }
    bool eof() const override { return atual >= passos.size(); }
    // Stops at passos.size(), the position eof() tests, so further calls past the end change
    // nothing.
    void next() override { if (atual < passos.size()) ++atual; }
    // Serves the report's fields by name. VIA and BLOCO are made up from the step and match in any
    // letter case; other names are columns of the item query. A name found in neither place
    // throws, so a misspelt field stops the report and does not print blank.
    QVariant value(const QString& field) const override
    {
        if (eof()) return {};
        const Passo& p = passos[atual];
        if (field.compare(u"VIA"_s, Qt::CaseInsensitive) == 0) return p.via;
        // The index over the whole run, not the block's number within its note, so the last block
        // of one note and the first of the next have different values.
        if (field.compare(u"BLOCO"_s, Qt::CaseInsensitive) == 0) return p.bloco;
        const int c = linhas.columnIndex(field);
        if (c < 0) throw platform::Error(u"O comprovante não tem o campo %1."_s.arg(field));
        return linhas.value(p.linha, c);
    }

    // Does no range check: `bloco` must be a valid index. nota() tests for -1 before it calls
    // this.
    qint64 idNota(int bloco) const { return blocos[std::size_t(bloco)].nota; }
    // A field of the note whose copy is being printed. It goes by blocoAtual, which the header
    // sets, and not by the cursor, so the closing part still shows its own note if the cursor has
    // moved on to the next copy.
    QVariant nota(const QString& campo) const
    {
        if (blocoAtual < 0) return {};
        return notas.value(notaPorId.value(idNota(blocoAtual)), campo);
    }
    // True for the block that closes its note: of blocks 1/3, 2/3 and 3/3, just the last. The
    // footer uses it to choose between totals and dots.
    bool ultimoBloco() const
    {
        if (blocoAtual < 0) return false;
        const Bloco& b = blocos[std::size_t(blocoAtual)];
        return b.numero == b.quantos;
    }
};

// Defined here because destroying the owned Dados needs its complete type, which is declared in
// this source file.
RelatorioComprovante::~RelatorioComprovante() = default;

// Reads the rows, plans the walk and describes both reports; no page is rendered until
// renderiza(). Key 1 of tulva.clausula_in must be filled beforehand, since the titles query reads
// it, and key 13 is rewritten here. The layout's functions keep raw pointers to the Dados object,
// and one keeps `this`, so the finished object must stay at its address while it prints.
RelatorioComprovante::RelatorioComprovante(platform::Connection& banco, int linhas) : dados_(std::make_unique<Dados>())
{
    // The number divides the line count further down, so zero would be a division by zero; the
    // test comes before any query runs.
    if (linhas < 1) throw platform::Error(u"O comprovante precisa de ao menos uma linha por bloco."_s);
    Dados& d = *dados_;
    d.linhasPorBloco = linhas;
    d.linhas = banco.exec(QString::fromUtf8(kSqlComprovante));
    d.notas = banco.exec(QString::fromUtf8(kSqlComprovanteTotal));
    d.titulos = banco.exec(QString::fromUtf8(kSqlComprovanteTitulos));
    // Maps each note to its row in `notas`. insert() replaces an earlier entry, so if an id came
    // twice its last row would count.
    for (int r = 0; r < d.notas.rowCount(); ++r) d.notaPorId.insert(d.notas.value(r, u"ID_NOTA_FISCAL"_s).toLongLong(), r);
    for (int r = 0; r < d.titulos.rowCount(); ++r) {
        // operator[] creates an empty text at a note's first title and returns the same text for
        // the following ones, which are appended in the query's due-date order.
        QString& texto = d.vencimentos[d.titulos.value(r, u"ID_NOTA_FISCAL"_s).toLongLong()];
        // A title of 150 ends in "R$ 150,00;  ", the two blanks parting it from the next. The
        // three values go in through one arg() call, so a percent sign in a title number is not
        // taken for a place marker.
        texto += u"%1  %2  R$ %3;  "_s.arg(platform::textOf(d.titulos.value(r, u"NUMERO_TITULO"_s)),
                                          Data(d.titulos.value(r, u"DATA_VENCIMENTO"_s)),
                                          Dinheiro(d.titulos.value(r, u"VALOR"_s)));
    }

    // The blocks and the walk, in one pass over the lines (in note and line order): each note's
    // lines cut every `linhas` lines, the last block taking what is left, and each block's lines
    // twice, once a copy.
    const int idColuna = d.linhas.columnIndex(u"ID_NOTA_FISCAL"_s);
    // The distinct orders of the notes read, gathered for the traceability query. Notes without an
    // order add nothing.
    QVariantList pedidos;
    // Each turn takes one note as the half-open range [inicio, fim). It relies on the query's
    // sorting by note: lines of one note lying apart would be cut into separate runs, each with
    // its own block numbering.
    for (int inicio = 0, fim = 0; inicio < d.linhas.rowCount(); inicio = fim) {
        const qint64 id = d.linhas.value(inicio, idColuna).toLongLong();
        // Starting one past `inicio` gives every run at least one line, so the outer loop moves
        // forward on each turn.
        fim = inicio + 1;
        while (fim < d.linhas.rowCount() && d.linhas.value(fim, idColuna).toLongLong() == id) ++fim;
        // Division rounded up: with 13 lines a block, 30 lines give (30 + 12) / 13 = 3 blocks and
        // 13 lines give 25 / 13 = 1.
        const int quantos = (fim - inicio + linhas - 1) / linhas;
        for (int numero = 1; numero <= quantos; ++numero) {
            const int primeira = inicio + (numero - 1) * linhas;
            // The last block stops at the note's end. For 30 lines from row 0 the blocks are rows
            // 0 to 12, 13 to 25 and 26 to 29, the last from min(39, 30) - 1.
            const int ultima = std::min(primeira + linhas, fim) - 1;
            // Taken before the push, so it is the index the new block will have.
            const int b = int(d.blocos.size());
            d.blocos.push_back({id, numero, quantos, primeira, ultima});
            // The copy loop stands outside the line loop, so copy 1 is complete before copy 2
            // starts. The other way round, the copy would change at each line and so would the
            // group.
            for (int via = 1; via <= 2; ++via)
                for (int r = primeira; r <= ultima; ++r) d.passos.push_back({b, via, r});
        }
        const QVariant pedido = d.notas.value(d.notaPorId.value(id), u"SEQUENCIAL_PEDIDO"_s);
        // Several notes may share an order; the test lets each order number in once.
        if (!pedido.isNull() && !pedidos.contains(pedido)) pedidos << pedido;
    }
    // Done even when no note has an order, so numbers left under key 13 by an earlier use do not
    // bring foreign orders into the traceability list.
    frame::LimpaClausulaIn(banco, 13);
    if (!pedidos.isEmpty()) frame::GravaClausulaInNumeros(banco, 13, pedidos);

    platform::Report& rel = comprovante_;
    // A raw pointer to the rows owned by this object; the report does not own them.
    rel.data = dados_.get();
    rel.printIfEmpty = false;
    rel.title = title();
    rel.marginTop = rel.marginBottom = 8;
    rel.marginLeft = rel.marginRight = 10;
    // Elements at the right edge take their width from this. The fixed column positions reach 172
    // mm here and 174 mm in the traceability list, so the content must be wider than that.
    const double w = rel.contentWidth();
    const platform::ReportFont pequena{u"Arial"_s, 7};
    const platform::ReportFont normal{u"Arial"_s, 8};
    const platform::ReportFont negrito{u"Arial"_s, 8, true};
    const platform::ReportFont grande{u"Arial"_s, 11, true};
    Dados* dd = dados_.get();
    // Makes a function that looks the field up when the label prints, not now, since the current
    // note is known only then. It keeps the bare `campo` pointer, so the name must be a string
    // literal or otherwise outlive the report.
    auto daNota = [dd](const char* campo) { return [dd, campo] { return platform::textOf(dd->nota(QString::fromLatin1(campo))); }; };

    // A page a block.
    platform::ReportGroup& bloco = rel.addGroup([](const platform::RowSource& s) { return s.value(u"BLOCO"_s); });
    // Both copies of a block belong to the same group value and therefore follow each other
    // without a new page between them.
    bloco.newPage = true;

    // A copy: its title, its lines, its closing part and the filler.
    platform::ReportGroup& via = rel.addGroup([](const platform::RowSource& s) {
        // A key of its own for each block and copy: block 3 gives 31 and 32, block 4 gives 41. The
        // factor 10 leaves room because the copy number stays at 1 or 2.
        return s.value(u"BLOCO"_s).toInt() * 10 + s.value(u"VIA"_s).toInt();
    });
    platform::ReportBand& h = via.header;
    h.height = kTitulo;
    // Fixes the block and copy that the header's labels, the footer and the receipt read, so it
    // has to run before their compute functions. The cursor must stand on a row, as the index is
    // not tested.
    h.beforePrint = [dd] {
        const Dados::Passo& p = dd->passos[dd->atual];
        dd->blocoAtual = p.bloco;
        dd->viaAtual = p.via;
        // Starts at the height of a full block, 13 × 4 = 52 mm, and each detail line takes 4 mm
        // off. Setting it again for each copy keeps one copy's remainder out of the next.
        dd->enchimento = dd->linhasPorBloco * kLinha;
        return true;
    };
    // The frame ends 6 mm above the band's bottom, leaving that strip for the column heads.
    h.rectangle(0, 0, w, kTitulo - 6);
    h.label(2, 1, 120, 6, {}, grande).compute = daNota("RAZAO_SOCIAL");
    h.label(124, 1, 42, 6, u"COMPROVANTE DE ENTREGA"_s, negrito, Qt::AlignRight | Qt::AlignVCenter);
    platform::ReportElement& copia = h.label(168, 1, w - 170, 6, {}, negrito, Qt::AlignRight | Qt::AlignVCenter);
    copia.name = u"Via"_s;
    copia.compute = [dd] { return dd->viaAtual == 1 ? u"1a. Via"_s : u"2a. Via"_s; };
    h.label(2, 7, 120, 4.5, u"Cliente: "_s, normal).compute = daNota("CLIENTE_DESCRICAO");
    h.label(124, 7, w - 126, 4.5, u"CNPJ: "_s, normal).compute = daNota("CLIENTE_CNPJ");
    h.label(2, 11.5, 120, 4.5, {}, normal).compute = daNota("CLIENTE_ENDERECO1");
    h.label(124, 11.5, w - 126, 4.5, {}, normal).compute = daNota("CLIENTE_TELEFONE");
    h.label(2, 16, 120, 4.5, {}, normal).compute = daNota("CLIENTE_ENDERECO2");
    h.label(124, 16, 40, 4.5, u"Documento: "_s, normal).compute = daNota("DOCUMENTO");
    platform::ReportElement& pagina = h.label(166, 16, w - 168, 4.5, u"Pag. "_s, negrito, Qt::AlignRight | Qt::AlignVCenter);
    pagina.name = u"Pagina"_s;
    // Numbers the block within its note, such as 2/3; both copies of the block show the same text.
    pagina.compute = [dd] {
        const Dados::Bloco& b = dd->blocos[std::size_t(dd->blocoAtual)];
        return u"%1/%2"_s.arg(b.numero).arg(b.quantos);
    };
    h.label(2, 20.5, 45, 4.5, u"Pedido: "_s, normal).compute = daNota("NUMERO_PEDIDO");
    h.label(48, 20.5, 74, 4.5, u"Categoria: "_s, normal).compute = daNota("CATEGORIA");
    h.label(124, 20.5, w - 126, 4.5, u"Agente: "_s, normal).compute = daNota("AGENTE");
    h.label(2, 25, 45, 4.5, u"Ordem Carreg.: "_s, pequena).compute = daNota("ORDEM_CARREGAMENTO");
    h.label(48, 25, 60, 4.5, u"Motorista: "_s, pequena).compute = daNota("MOTORISTA");
    h.label(110, 25, 36, 4.5, u"Região: "_s, pequena).compute = daNota("REGIAO_VENDA_NOME");
    h.label(147, 25, 22, 4.5, u"Rom.: "_s, pequena).compute = daNota("SEQUENCIAL_ROMANEIO");
    h.label(170, 25, w - 170, 4.5, u"Placa: "_s, pequena).compute = daNota("PLACA_VEICULO");
    // Left edges in millimetres. This array, the heads and the field names below run in parallel,
    // and the footer also uses x[2], x[3], x[5] and x[7] to line up its totals, so a column added
    // or moved must be followed in all of them.
    const double x[] = {0, 18, 88, 106, 124, 136, 154, 172};
    const char* cabecalhos[] = {"Produto", "Descrição", "Quantidade", "Peso", "Und.", "Vlr. Unit.", "Total", "ICMS ST"};
    const char* campos[] = {"CODIGO_PRODUTO", "DESCRICAO", "QUANTIDADE_VOLUMES", "PESO", "UNIDADE",
                            "VALOR_UNITARIO", "VALOR_TOTAL", "VALOR_ICMS_ST"};
    constexpr int kColunas = 8;
    // A column reaches to 1 mm before the next, the last one to 1 mm before the right edge: column
    // 1 is 88 - 18 - 1 = 69 mm wide.
    auto largura = [&](int i) { return (i < kColunas - 1 ? x[i + 1] : w) - x[i] - 1; };
    // Figures are aligned right from column 2 on, except column 4, the unit, which is text. The
    // detail fields repeat the same test to stay under their heads.
    for (int i = 0; i < kColunas; ++i)
        h.label(x[i], kTitulo - 5.5, largura(i), 4.5, QString::fromUtf8(cabecalhos[i]), negrito,
                i >= 2 && i != 4 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    h.line(0, kTitulo - 0.5, w, 0);

    platform::ReportBand& det = rel.band(platform::BandKind::Detail);
    det.height = kLinha;
    // A copy has at most linhasPorBloco lines, so the filler reaches zero at a full block: 5 lines
    // out of 13 leave 52 - 20 = 32 mm.
    det.beforePrint = [dd] {
        dd->enchimento -= kLinha;
        return true;
    };
    // The field names are resolved by Dados::value, so each must be a column of the item query.
    for (int i = 0; i < kColunas; ++i) {
        platform::ReportElement& e = det.field(x[i], 0, largura(i), kLinha, QString::fromLatin1(campos[i]), pequena,
                                               i >= 2 && i != 4 ? Qt::AlignRight | Qt::AlignVCenter
                                                                : Qt::AlignLeft | Qt::AlignVCenter);
        // The formats go by column index: 2 and 3 are quantities, 5 to 7 are money. Reordering the
        // columns means changing these tests too.
        if (i == 2 || i == 3) e.format = Quantidade;
        if (i >= 5) e.format = Dinheiro;
    }

    platform::ReportBand& f = via.footer;
    f.height = kFechamento;
    f.line(0, 0.5, w, 0);
    platform::ReportElement& itens = f.label(0, 1, 30, 4.5, u"Itens: "_s, negrito);
    itens.name = u"Itens"_s;
    itens.compute = daNota("QUANTIDADE_ITENS");
    // Starts 20 mm left of its column and is 20 mm wider, so a long total has room while its right
    // edge, 68 + 37 = 105 mm, stays that of the column above.
    platform::ReportElement& volumes = f.label(x[2] - 20, 1, largura(2) + 20, 4.5, {}, negrito, Qt::AlignRight | Qt::AlignVCenter);
    volumes.name = u"TotalVolumes"_s;
    // Taken from the notes query, which sums the whole note, not the lines of this block.
    volumes.compute = [dd] { return Quantidade(dd->nota(u"QUANTIDADE_VOLUMES_GERAL"_s)); };
    platform::ReportElement& peso = f.label(x[3], 1, largura(3), 4.5, {}, negrito, Qt::AlignRight | Qt::AlignVCenter);
    peso.name = u"TotalPeso"_s;
    peso.compute = [dd] { return Quantidade(dd->nota(u"PESO_GERAL"_s)); };
    platform::ReportElement& total = f.label(x[5], 1, x[7] - x[5] - 1, 4.5, u"Total: "_s, negrito, Qt::AlignRight | Qt::AlignVCenter);
    total.name = u"TotalGeral"_s;
    total.compute = [dd] { return Dinheiro(dd->nota(u"VALOR_TOTAL_GERAL"_s)); };
    // Lies exactly over the total. The footer's beforePrint shows one of the two, so both must not
    // be visible at once.
    platform::ReportElement& pontos = f.label(x[5], 1, x[7] - x[5] - 1, 4.5, u"..............."_s, negrito, Qt::AlignRight | Qt::AlignVCenter);
    pontos.name = u"Continua"_s;
    f.label(0, 6, 24, 4.5, u"Vencimentos:"_s, negrito);
    platform::ReportElement& venc = f.label(24, 6, w - 24, 4.5, {}, pequena);
    // Calls idNota() without the -1 test, so it depends on the header having set blocoAtual.
    venc.compute = [dd] { return dd->vencimentos.value(dd->idNota(dd->blocoAtual)); };
    f.label(0, 10.5, 40, 4.5, u"Condições Comerciais:"_s, negrito);
    // The dash is part of the text and stands even when either value is empty.
    f.label(40, 10.5, w - 40, 4.5, {}, pequena).compute = [dd] {
        return u"%1 - %2"_s.arg(platform::textOf(dd->nota(u"ESPECIE_COBRANCA"_s)),
                                platform::textOf(dd->nota(u"CONDICAO_PAGAMENTO"_s)));
    };
    const char* assinaturas[] = {"Transportadora/Entregador", "Cliente", "Data"};
    const double xa[] = {0, 80, 150};
    // The first two boxes leave 4 mm before the next one, 76 to 80 and 146 to 150; the last takes
    // the remaining width.
    const double la[] = {76, 66, w - 150};
    for (int i = 0; i < 3; ++i) {
        f.rectangle(xa[i], 16, la[i], 11);
        // The caption sits in the lower part of the box, leaving the space above it for the
        // signature or date.
        f.label(xa[i] + 1, 22, la[i] - 2, 4.5, QString::fromUtf8(assinaturas[i]), pequena, Qt::AlignCenter);
    }
    // The totals on the note's last block, the dots on the others; the filler under the closing
    // part keeps every copy as tall as one of full lines.
    platform::ReportBand* fechamento = &f;
    // Finds the elements by the names given to them above, so a renamed element must be renamed
    // here too. Visibility is set both ways on each call because the same band serves all copies.
    f.beforePrint = [dd, fechamento] {
        const bool ultimo = dd->ultimoBloco();
        for (const char* nome : {"Itens", "TotalVolumes", "TotalPeso", "TotalGeral"})
            fechamento->element(QString::fromLatin1(nome)).visible = ultimo;
        fechamento->element(u"Continua"_s).visible = !ultimo;
        // With 5 of 13 lines the footer is 30 + 32 = 62 mm and the copy 36 + 20 + 62 = 118 mm, the
        // same as a full one at 36 + 52 + 30. The second copy thus starts at the same height on
        // each page. max() keeps a negative remainder from shrinking the band.
        fechamento->height = kFechamento + std::max(0.0, dd->enchimento);
        return true;
    };

    // The payment receipt, for the company that prints it and only when no traceability prints.
    platform::ReportBand& r = rel.band(platform::BandKind::PageFooter);
    // Two copies of 13 lines take 236 mm, and this band brings the page to 270 mm before margins;
    // weigh that before raising a height or the number of lines.
    r.height = kRecibo;
    // The test for traceability runs at print time because that report is built further down in
    // this constructor; tested here directly, it would find none. A null setting converts to 0 and
    // prints no receipt.
    r.beforePrint = [dd, this] {
        return !temRastreabilidade() && dd->nota(u"IMPRIME_RECIBO_PGTO_ENTREGA"_s).toInt() == 1;
    };
    r.line(0, 1, w, 0);
    r.rectangle(0, 3, w, kRecibo - 4);
    r.label(2, 4, 30, 6, u"RECIBO"_s, grande);
    r.label(40, 4, 60, 5, u"Documento: "_s, normal).compute = daNota("DOCUMENTO");
    r.label(100, 4, w - 102, 5, u"Empresa: "_s, normal).compute = daNota("RAZAO_SOCIAL");
    r.label(40, 9, 60, 5, u"Emissão: "_s, normal).compute = [dd] { return Data(dd->nota(u"DATA_EMISSAO"_s)); };
    r.label(100, 9, w - 102, 5, u"Pedido: "_s, normal).compute = daNota("NUMERO_PEDIDO");
    platform::ReportElement& recibo = r.label(2, 15, w - 4, 8, {}, normal);
    recibo.name = u"DadosRecibo"_s;
    // The receipt sentence holds the customer's name, document and amount and may need more than
    // one line of the 8 mm place.
    recibo.wordWrap = true;
    recibo.compute = daNota("DADOS_RECIBO");
    r.label(2, 25, w - 4, 5, u"Data: ____/____/________        Assinatura: ________________________________________"_s, normal);

    // The traceability list, on pages of its own after the proof; none (and no logo read) without rows.
    if (dados_->blocos.empty()) return;
    // Must follow the writing of key 13 above, since this query picks its orders from there.
    auto linhasRas = std::make_shared<platform::TableRowSource>(banco.exec(QString::fromUtf8(kSqlComprovanteRastreabilidade)));
    linhasRas->first();
    // Leaving here keeps rastreabilidade_ null, which is how temRastreabilidade() answers no and
    // the receipt is allowed.
    if (linhasRas->eof()) return;
    auto ras = std::make_unique<platform::Report>();
    ras->title = title();
    ras->marginTop = ras->marginBottom = 8;
    ras->printIfEmpty = false;
    // The report takes a raw pointer, so the row source is stored in a member at the end. Moving
    // the smart pointers does not move the objects they own, and this address stays valid.
    ras->data = linhasRas.get();
    platform::ReportBand& rh = ras->band(platform::BandKind::PageHeader);
    rh.height = 16;
    // The company's logo, read once; none (or one that cannot be read) leaves the place empty.
    rh.image(0, 0, 24, 9, frame::LogotipoEmpresa(banco)).keepAspect = true;
    rh.label(26, 0, w - 26, 7, u"RASTREABILIDADE"_s, grande);
    // Nine left edges, in parallel with the heads and field names below; widths follow the same 1
    // mm gap rule as the proof.
    const double xr[] = {0, 22, 38, 58, 74, 118, 136, 156, 174};
    const char* cabR[] = {"Espécie", "Seq. Abate", "Data Abate", "Produto", "Descrição", "Quantidade", "Peso",
                          "Vlr. Unit.", "Total"};
    const char* camR[] = {"ESPECIE", "SEQUENCIA_ABATE", "DATA_ABATE", "CODIGO_PRODUTO", "PRODUTO", "QUANTIDADE",
                          "PESO", "VALOR_UNITARIO", "VALOR_TOTAL"};
    constexpr int kColR = 9;
    auto larguraR = [&](int i) { return (i < kColR - 1 ? xr[i + 1] : w) - xr[i] - 1; };
    for (int i = 0; i < kColR; ++i) rh.label(xr[i], 10, larguraR(i), 5, QString::fromUtf8(cabR[i]), negrito);
    // The query sorts by customer first, so a customer's rows come together and the group opens
    // once for them.
    platform::ReportGroup& cliente = ras->addGroup(u"CLIENTE"_s);
    cliente.header.height = 10;
    cliente.header.field(0, 0.5, 110, 4.5, u"CLIENTE"_s, negrito);
    cliente.header.field(112, 0.5, w - 112, 4.5, u"DOCUMENTO"_s, normal).text = u"Documento: "_s;
    cliente.header.field(0, 5, 60, 4.5, u"NUMERO_PEDIDO"_s, pequena).text = u"Pedido: "_s;
    cliente.header.field(62, 5, 60, 4.5, u"CONDICAO_PAGAMENTO"_s, pequena).text = u"Condição: "_s;
    cliente.header.field(124, 5, w - 124, 4.5, u"DATA_EMISSAO"_s, pequena).text = u"Emissão: "_s;
    platform::ReportBand& rd = ras->band(platform::BandKind::Detail);
    rd.height = kLinha;
    for (int i = 0; i < kColR; ++i) {
        platform::ReportElement& e = rd.field(xr[i], 0, larguraR(i), kLinha, QString::fromLatin1(camR[i]), pequena);
        // By index again: 5 and 6 are quantities, 7 and 8 money; the other columns print in their
        // own form.
        if (i == 5 || i == 6) e.format = Quantidade;
        if (i >= 7) e.format = Dinheiro;
    }
    // Set last, once the layout is complete; from here on temRastreabilidade() is true.
    rastreabilidade_ = std::move(ras);
    rastreabilidadeLinhas_ = std::move(linhasRas);
}

// Each block counts once although it prints in two copies; zero means there is nothing to print.
int RelatorioComprovante::blocos() const { return int(dados_->blocos.size()); }
// The item rows as read from the query, not doubled for the second copy.
int RelatorioComprovante::linhasLidas() const { return dados_->linhas.rowCount(); }
bool RelatorioComprovante::temRastreabilidade() const { return rastreabilidade_ != nullptr; }

// Renders the proof and appends the traceability pages after it, giving one document for PDF,
// printer and preview alike. Each call renders anew: the header resets the copy's state, so a
// preview does not disturb a later print.
platform::RenderedReport RelatorioComprovante::renderiza(const QDateTime& agora)
{
    platform::RenderedReport paginas = comprovante_.render(agora);
    // The list follows a proof that has pages; without them it is not rendered at all.
    if (rastreabilidade_ && !paginas.pages.empty()) {
        platform::RenderedReport extra = rastreabilidade_->render(agora);
        for (auto& p : extra.pages) paginas.pages.push_back(std::move(p));
    }
    return paginas;
}

bool RelatorioComprovante::exportaPdf(const QString& caminho, const QDateTime& agora)
{
    return platform::exportPdf(renderiza(agora), caminho);
}

bool RelatorioComprovante::imprime(std::optional<platform::PrinterChoice> escolha)
{
    // Hands over a function, not finished pages, so the rendering happens when platform::print
    // asks for it. The function holds `this`, so the object must live until then.
    return platform::print([this] { return renderiza(); }, escolha);
}

void RelatorioComprovante::visualiza()
{
    // Rendered into a local first so that the page count can be tested; with no pages no preview
    // opens.
    const platform::RenderedReport paginas = renderiza();
    if (paginas.pageCount() > 0) platform::preview(paginas);
}

void imprimeComprovante(platform::Connection& banco, int linhas, bool visualiza)
{
    // A line count below 1 throws here, before anything is read. The object stays alive to the end
    // of this function, which covers the pointers its layout keeps.
    RelatorioComprovante relatorio(banco, linhas);
    // Without item lines the function returns quietly, with neither a preview nor a print job.
    if (relatorio.blocos() == 0) return;
    if (visualiza)
        relatorio.visualiza();
    else
        relatorio.imprime();
}

} // namespace tulva::fiscal_docs::printing
