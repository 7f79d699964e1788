// The demo's titles list road, through the host program and the titles list of libtulvafin.
#include "host/DemoTitulos.h"

#include "host/DemoCobranca.h"
#include "platform/Ansi.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tulva::host {

namespace {

// The sample titles and what they stand on; made once, their dates from the day they were made.
void CadastrosTitulos(platform::Connection& banco)
{
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (9001, 'RECEITA DE VENDAS (DEMONSTRAÇÃO)')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, cidade, uf)
           VALUES (9501, 'Açougue São Jorge, Filial Centro', 'J', '05.678.901/0001-23', 'Campo Grande', 'MS')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.titulo_receber
                  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_empenho,
                   sequencial_especie_titulo, id_especie_cobranca, codigo_indice, valor, valor_recebido, origem, data_emissao,
                   data_vencimento, data_vencimento_original, data_baixa)
           VALUES (9501, 1, 1, 'TR-DEMO-01', 9001, 9001, 9001, 9001, 1, 1234.50, 0, 'D', current_date - 5,
                   current_date + 25, current_date + 25, NULL),
                  (9502, 1, 1, 'TR-DEMO-02', 9501, 9001, 9001, 9001, 1, 860.00, 0, 'D', current_date - 40,
                   current_date - 10, current_date - 10, NULL),
                  (9503, 1, 1, 'TR-DEMO-03', 9001, 9001, 9001, 9001, 1, 450.00, 450.00, 'D', current_date - 30,
                   current_date - 2, current_date - 2, current_date - 3)
           ON CONFLICT DO NOTHING)",
        // What a title made through the detail stands on: a revenue group and an active customer.
        R"(INSERT INTO tulva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (9001, 'RECEITAS', 'R')
           ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_ger.empenho SET codigo_grupo_empenho = 9001 WHERE codigo_empenho = 9001)",
        R"(INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa) VALUES (9501, 'Açougue São Jorge', 1) ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_fin.cliente SET id_entidade = 9501 WHERE codigo_cliente = 9501)",
        // A collection instruction the detail's "Instruções" tab offers.
        R"(INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, visivel_titulo_receber)
           VALUES (9501, 'PROTESTAR APÓS 5 DIAS (DEMONSTRAÇÃO)', 0, 1) ON CONFLICT DO NOTHING)",
        // The title the demo makes through the detail is made afresh on every run, with its instructions.
        R"(DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber IN
             (SELECT sequencial_titulo_receber FROM tulva_fin.titulo_receber WHERE numero_titulo = 'TR-NOVO-DEMO'))",
        R"(DELETE FROM tulva_fin.titulo_receber WHERE numero_titulo = 'TR-NOVO-DEMO')",
        // The sample titles of every road carry keys of their own: the title key's sequence goes on
        // after the highest, so a title made through the detail never takes one of theirs.
        R"(SELECT setval('tulva_fin.sq_titulo_receber'::regclass,
                         greatest((SELECT max(sequencial_titulo_receber)::bigint FROM tulva_fin.titulo_receber),
                                  (SELECT last_value FROM tulva_fin.sq_titulo_receber))))",
    };
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

} // namespace

void DemoTitulos(const QString& pasta, QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosTitulos(*banco);
    QDir().mkpath(pasta);
    const QString nome = QFileInfo(QDir(pasta).filePath(QStringLiteral("titulos_receber"))).absoluteFilePath();
    QFile::remove(nome + QStringLiteral(".csv"));

    out << "The sample titles listed in tulvafin's \"Títulos a Receber\" through the host, marked and exported:" << Qt::endl;
    // Every situation, the titles whose number starts "TR-DEMO-"; all marked; exported.
    RodaNoHost(QStringLiteral("tulvafin"), QStringLiteral("ex_titulo_receber"),
               QStringLiteral("wait F_Titulo_Receber_Novo\n"
                              "click cbLiquidados\n"
                              "click cbVencidos\n"
                              "type cbCampo Numero Titulo\n"
                              "type cbOperador Iniciado\n"
                              "type edConteudo TR-DEMO-\n"
                              "click B_Pesquisa\n"
                              "click B_SelecionarTodos\n"
                              "click B_Exportar\n"
                              "file %1\n"
                              "answer Ok Arquivo gerado !\n"
                              "click F_Titulo_Receber_Novo/B_Sair\n")
                   .arg(nome),
               out);

    QFile csv(nome + QStringLiteral(".csv"));
    if (!csv.open(QIODevice::ReadOnly)) throw platform::Error(QStringLiteral("A exportação não gravou %1").arg(csv.fileName()));
    const QStringList linhas = platform::fromAnsi(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (linhas.size() != 4)
        throw platform::Error(QStringLiteral("A exportação gravou %1 linhas em %2, e não 4").arg(linhas.size()).arg(csv.fileName()));
    out << "  " << csv.fileName() << " (Windows-1252):" << Qt::endl;
    for (const QString& linha : linhas) out << "  | " << linha << Qt::endl;

    out << "A sample title made through \"&Novo\" of the list, in \"Detalhes do Título a Receber\":" << Qt::endl;
    RodaNoHost(QStringLiteral("tulvafin"), QStringLiteral("ex_titulo_receber"),
               QStringLiteral("wait F_Titulo_Receber_Novo\n"
                              "click B_Novo\n"
                              "wait F_Titulo_Receber_Novo_Detalhe\n"
                              "type DBE_Numero TR-NOVO-DEMO\n"
                              "type DBE_Cliente 9501\n"
                              "type DBE_Empenho 9001\n"
                              "type DBE_VencimentoOriginal %1\n"
                              "type DBE_Valor 777,77\n"
                              "click B_Grava\n"
                              "gone F_Titulo_Receber_Novo_Detalhe\n"
                              "click F_Titulo_Receber_Novo/B_Sair\n")
                   .arg(QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy"))),
               out);
    const platform::Result novo = banco->exec(QStringLiteral(
        "SELECT sequencial_titulo_receber, valor, data_vencimento::date FROM tulva_fin.titulo_receber WHERE numero_titulo = 'TR-NOVO-DEMO'"));
    if (novo.rowCount() != 1) throw platform::Error(QStringLiteral("O título TR-NOVO-DEMO não foi gravado pelo detalhe"));
    out << "  TR-NOVO-DEMO: chave " << novo.value(0, 0).toString() << ", valor " << novo.value(0, 1).toString() << ", vencimento "
        << novo.value(0, 2).toDate().toString(QStringLiteral("dd/MM/yyyy")) << Qt::endl;

    out << "A collection instruction added to TR-NOVO-DEMO on the detail's \"Instruções\" tab:" << Qt::endl;
    RodaNoHost(QStringLiteral("tulvafin"), QStringLiteral("ex_titulo_receber"),
               QStringLiteral("wait F_Titulo_Receber_Novo\n"
                              "type cbCampo Numero Titulo\n"
                              "type edConteudo TR-NOVO-DEMO\n"
                              "click B_Pesquisa\n"
                              "click B_Altera\n"
                              "wait F_Titulo_Receber_Novo_Detalhe\n"
                              "type PageControl1 Instruções\n"
                              "click B_AdicionaInstrucao\n"
                              "wait F_Titulo_Receber_Novo_Detalhe_Instrucao\n"
                              "type DBEdit1 9501\n"
                              "click F_Titulo_Receber_Novo_Detalhe_Instrucao/B_Grava\n"
                              "gone F_Titulo_Receber_Novo_Detalhe_Instrucao\n"
                              "click F_Titulo_Receber_Novo_Detalhe/B_Sair\n"
                              "click F_Titulo_Receber_Novo/B_Sair\n"),
               out);
    const platform::Result instrucao = banco->exec(
        QStringLiteral("SELECT i.codigo_instrucao_cobranca, c.descricao FROM tulva_fin.instrucao_titulo i"
                       " JOIN tulva_fin.instrucao_cobranca c ON c.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca"
                       " WHERE i.sequencial_titulo_receber = :t"),
        {{QStringLiteral("t"), novo.value(0, 0)}});
    if (instrucao.rowCount() != 1) throw platform::Error(QStringLiteral("A instrução de TR-NOVO-DEMO não foi gravada pelo detalhe"));
    out << "  instrução " << instrucao.value(0, 0).toString() << ": " << instrucao.value(0, 1).toString() << Qt::endl;
}

} // namespace tulva::host
