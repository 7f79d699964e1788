// The demo's returns road, through the host program's returns screen and libtulvafat's layouts.
#include "host/DemoDevolucoes.h"

#include "host/DemoCobranca.h"
#include "host/DemoNotasManuais.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tulva::host {

namespace {

// Return 9871 as a whole record: customer 9871 (entity 9871, a company in Campo Grande, MS)
// bought products 9871 (by weight) and 9872 (by unit) on note 9871 of company 1 (category 9871)
// and returned 10 kg of the first and 2 boxes of the second (300,00 + 80,00 = 380,00) on entry note
// 9871, nature 1202, ICMS 12 % on 380,00 (45,60) and IPI 1 % (3,80); the carrier 9871.
void CadastrosDevolucao(platform::Connection& banco)
{
    // The order matters: the ICMS item copies the region code from state MS, so the state row and
    // the update that fills an empty region come first, and group, products and notes follow what
    // they name. The figures must agree with each other: 10 kg x 30,00 plus 2 boxes x 40,00 is
    // 380,00, and the IPI of 3,80 makes the entry note 383,80; the net weight 30 is 10 + 20. The
    // two tax lines share one NOT EXISTS on the entry note, so a run adds both or neither.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 4) ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_mat.estado SET codigo_regiao_uf = 4 WHERE uf = 'MS' AND codigo_regiao_uf IS NULL)",
        R"(INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 7000) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, codigo_natureza_devolucao)
           VALUES (1202, 'Devolucao de venda', 'Devolução de venda de produção do estabelecimento', 1202) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, uf)
           VALUES (9871, 9871, 'Casa de Carnes Pantanal Ltda', 1, 'J', '44.555.666/0001-81', 'MS') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf, cep,
                  fone, inscricao_estadual, id_entidade)
           VALUES (9871, 'Casa de Carnes Pantanal Ltda', 'J', '44555666000181', 'Avenida Afonso Pena', '1200', 'Centro',
                   'Campo Grande', 'MS', '79002-070', '(67) 3321-9871', '283987100', 9871) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social, cgc, inscricao_estadual, endereco, numero,
                  cidade, uf, placa_veiculo, bairro, cep, telefone)
           VALUES (9871, 'Transportes Pantanal Ltda', '55666777000269', '280009871', 'Rua das Cargas', '98', 'Campo Grande', 'MS',
                   'MSD9871', 'Distrito Industrial', '79100-000', '(67) 3000-9871') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie)
           VALUES (9871, 'VENDA (DEMONSTRAÇÃO DE DEVOLUÇÃO)', '1', 'NF') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_ncm, codigo_classificacao)
           VALUES (9871, '02013000', '0201300') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao)
           VALUES (9871, 987, 'CARNES BOVINAS (DEMONSTRAÇÃO)') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_categoria_pedido, sequencial_grupo_icms,
                  codigo_regiao_uf, aliquota, codigo_situacao_tributaria)
           SELECT 9871, 9871, 9871, codigo_regiao_uf, 12, '000' FROM tulva_mat.estado WHERE uf = 'MS'
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_medida,
                  sequencial_grupo_icms, sequencial_classificacao_fiscal)
           VALUES (9871, 9871, 'Picanha', 'PICANHA BOVINA RESFRIADA', 'KG', 9871, 9871),
                  (9872, 9872, 'Caixa de costela', 'COSTELA BOVINA CONGELADA', 'CX', 9871, 9871) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, data_emissao, situacao,
                  origem, sequencial_categoria_pedido)
           VALUES (98710, 9871, 1, 9871, current_date - 10, 'I', 'F', 9871) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
                  valor_unitario, desconto)
           VALUES (98711, 98710, 9871, 4, 40, 30, 0), (98712, 98710, 9872, 5, 50, 40, 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, nota_entrada, serie, codigo_empresa, codigo_cliente,
                  data_emissao, data_entrada, observacoes, total_produtos, frete, descontos, despesas_acessorias, valor_total,
                  tipo_frete, sequencial_transportadora, especie_volumes, peso_bruto, peso_liquido)
           VALUES (98711, 'D', 9871, '1', 1, 9871, current_date - 2, current_date - 1, 'Devolucao por temperatura fora do padrao',
                   380.00, 0, 0, 0, 383.80, 'C', 9871, 'CAIXA', 32, 30) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao, base_calculo,
                  aliquota, imposto_creditado)
           SELECT 98711, t.tipo, 1202, 380.00, t.aliquota, t.imposto FROM (VALUES (1, 12, 45.60), (2, 1, 3.80)) t(tipo, aliquota, imposto)
            WHERE NOT EXISTS (SELECT 1 FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 98711))",
        R"(INSERT INTO tulva_ven.devolucao_cliente (sequencial_devolucao_cliente, sequencial_nota_entrada, tipo_frete)
           VALUES (9871, 98711, 'C') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.devolucao_cliente_nota (sequencial_devolucao_cliente_nota, sequencial_devolucao_cliente,
                  sequencial_nota_saida)
           VALUES (9871, 9871, 98710) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.devolucao_cliente_item (id_devolucao_cliente_item, sequencial_devolucao_cliente_nota, sequencial_produto,
                  quantidade, peso, valor_unitario)
           VALUES (98711, 9871, 9871, 1, 10, 30), (98712, 9871, 9872, 2, 20, 40) ON CONFLICT DO NOTHING)",
        // Every run prints it anew.
        R"(UPDATE tulva_ven.devolucao_cliente SET situacao = NULL, numero_nota_entrada = NULL WHERE sequencial_devolucao_cliente = 9871)",
    };
    // Run one by one in the order of the list, since later rows name earlier ones. The literals
    // hold accented names in UTF-8, so they are decoded as such before they reach the database.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

// Company 1's note sequence read at the start of the run and given back when it ends, also on a
// failure: the marking of a printed return sets it to the return's entry-note number.
class SequenciaDaVez {
public:
    // Reads the value while the members are initialised, so the guard has to be built before the
    // host prints and after CadastrosDevolucao, which inserts company 1's sequence row when there
    // is none.
    explicit SequenciaDaVez(platform::Connection& banco)
        : banco_(banco),
          antes_(banco.scalar(QStringLiteral("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1")))
    {
    }
    // Runs on a normal end and while an exception unwinds. It writes through the borrowed
    // connection, so the guard must be declared after the connection it uses and so be destroyed
    // before it.
    ~SequenciaDaVez()
    {
        // An exception leaving a destructor ends the program, and this one may run while another
        // error is already on its way out. A failed write is therefore dropped, and the sequence
        // stays where the run left it.
        try {
            banco_.execute(QStringLiteral("UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = :s WHERE codigo_empresa = 1"),
                           {{QStringLiteral("s"), antes_}});
        } catch (...) {
        }
    }
    // A copy would write the old number back a second time, possibly in the middle of a run.
    SequenciaDaVez(const SequenciaDaVez&) = delete;
    SequenciaDaVez& operator=(const SequenciaDaVez&) = delete;

private:
    // Borrowed from the caller, who keeps the session open for the guard's whole life.
    platform::Connection& banco_;
    // Kept as the variant that was read and bound back unchanged, with no conversion to a number
    // in between.
    QVariant antes_;
};

} // namespace

void DemoDevolucoes(const QString& pasta, QTextStream& out)
{
    // Declared first, so it is destroyed last and outlives the sequence guard below. The host run
    // is not given this session; the road uses it to prepare the rows and to read back what the
    // host recorded.
    auto banco = SessaoDemonstracao();
    // Comes before the road's own rows: it makes company 1 or refuses a database where company 1
    // is somebody else, and CadastrosDevolucao writes under company 1 without asking again.
    CadastrosDemonstracao(*banco);
    CadastrosDevolucao(*banco);
    const SequenciaDaVez sequencia(*banco);
    // Made absolute so that the setting handed to the host, the listing below and the printed text
    // all name the same folder, also when pasta is relative.
    const QString impressos = QFileInfo(QDir(pasta).filePath(QStringLiteral("devolucoes"))).absoluteFilePath();
    QDir().mkpath(impressos);
    // Jobs of earlier runs are removed, because the check after the run accepts exactly one file
    // and takes it for this run's.
    for (const QString& antigo : QDir(impressos).entryList({QStringLiteral("tulva-*.prn")}, QDir::Files))
        QFile::remove(QDir(impressos).filePath(antigo));
    out << "The sample return 9871 marked in the host's \"Devoluções Notas Saída\" and printed through tulvafat's "
           "ex_impressao_nota_devolucao_duvesca_ibiuna, its job written into " << impressos << ":" << Qt::endl;
    {
        // Lives in a block of its own, so the deployed settings are back before the job is read.
        // One key sends the print job to a file in the folder, the other names the layout that the
        // returns screen prints with.
        const ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos},
                                              {QStringLiteral("devolucoes/imprime_nota_devolucao"),
                                               QStringLiteral("ex_impressao_nota_devolucao_duvesca_ibiuna")}});
        // The steps follow the windows: the printer dialog has to be confirmed and gone before the
        // returns screen is closed. A run that fails throws here, and the two guards put settings
        // and sequence back.
        RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("TF_Devolucao_Nota_Saida"),
                   QStringLiteral("wait F_Devolucao_Nota_Saida\n"
                                  "mark DBGrid1 Devolução=9871\n"
                                  "click B_Imprimir\n"
                                  "wait F_Impressora\n"
                                  "click F_Impressora/B_OK\n"
                                  "gone F_Impressora\n"
                                  "close F_Devolucao_Nota_Saida\n"),
                   out);
    }
    const QStringList jobs = QDir(impressos).entryList({QStringLiteral("tulva-*.prn")}, QDir::Files, QDir::Name);
    // No file means that nothing was printed, and several would leave it open which one is the
    // return's form; both stop the road.
    if (jobs.size() != 1) throw platform::Error(QStringLiteral("A impressão deixou %1 arquivos em %2, e não 1").arg(jobs.size()).arg(impressos));
    QFile job(QDir(impressos).filePath(jobs[0]));
    if (!job.open(QIODevice::ReadOnly)) throw platform::Error(QStringLiteral("Não foi possível ler %1").arg(job.fileName()));
    const QByteArray bytes = job.readAll();
    out << "  the form (ESC/P): " << job.fileName() << ", " << bytes.size() << " bytes; its first lines:" << Qt::endl;
    // Counts the lines shown and not the lines read: a line that is empty once SemControles has
    // treated it is passed over without using up one of the twelve.
    int mostradas = 0;
    for (const QByteArray& linha : bytes.split('\n')) {
        const QString texto = SemControles(linha);
        if (texto.isEmpty()) continue;
        out << "  | " << texto << Qt::endl;
        if (++mostradas == 12) break;
    }
    const platform::Result d = banco->exec(QStringLiteral(
        "SELECT situacao, numero_nota_entrada FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = 9871"));
    // The row count is tested first, as value(0, 0) needs a row. CadastrosDevolucao set the
    // situation to NULL just before, so an "I" found here was written by this run and not by an
    // earlier one. The entry-note number was cleared in the same update, so the one printed below
    // is this run's too.
    if (d.rowCount() != 1 || d.value(0, 0).toString() != QLatin1String("I"))
        throw platform::Error(QStringLiteral("A devolução 9871 não foi gravada como impressa"));
    out << "  return 9871 recorded: SITUACAO " << d.value(0, 0).toString() << ", NUMERO_NOTA_ENTRADA " << d.value(0, 1).toString()
        << Qt::endl;
}

} // namespace tulva::host
