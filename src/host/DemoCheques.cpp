// The demo's cheque road, through the host program and the cheque window of libtulvafin.
#include "host/DemoCheques.h"

#include "host/DemoCobranca.h"
#include "platform/Ansi.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace tulva::host {

namespace {

// The sample payments account, its bank's cheque form (two cheques of 66 columns a sheet of 12
// lines, kept when the bank has one already) and the suppliers the cheques pay; made once.
void CadastrosCheques(platform::Connection& banco)
{
    const char* const cadastros[] = {
        R"(UPDATE tulva_fin.banco
              SET impressao_oitavos = 0, largura = 66, quantidade_cheques = 2, quantidade_linhas = 12,
                  linha_valor = 2, coluna_valor = 48, linha_extenso1 = 4, coluna_extenso1 = 5, linha_extenso2 = 5,
                  coluna_extenso2 = 5, linha_nominal = 7, coluna_nominal = 5, linha_data = 9, coluna_data = 20,
                  linha_ano = 9, coluna_ano = 56
            WHERE codigo_banco = 1 AND largura IS NULL)",
        R"(INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                  digito_conta, nome, ativa)
           VALUES (9010, 9001, 1, '7795', '5', 'Pagamentos Banco do Brasil', 'S') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, endereco, numero, cidade, uf)
           VALUES (9001, 'Agropecuária Boa Vista Ltda', '07.526.557/0001-00', 'Rodovia MS 080', 'Km 12', 'Campo Grande', 'MS'),
                  (9002, 'Transportadora Rápido Sul Ltda', '03.715.282/0001-09', 'Avenida Costa e Silva', '3100',
                   'Campo Grande', 'MS')
           ON CONFLICT DO NOTHING)",
    };
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

// A new cheque of the account, not numbered yet, paying its titles (number, value); its key.
qint64 NovoCheque(platform::Connection& banco, const QString& nominal, int fornecedor, const QList<std::pair<QString, double>>& titulos)
{
    // The cheque's value is the sum of its titles, so the movement and its payments agree:
    // 18250.00 and 6430.75 make a cheque of 24680.75.
    double total = 0;
    for (const auto& t : titulos) total += t.second;
    // The key is drawn before the insert because the movement, the payments in the loop and the
    // caller all need it.
    const qint64 movimento = banco.scalar(QStringLiteral("SELECT nextval('tulva_fin.sq_movimento_bancario')")).toLongLong();
    // The '-' in documento stands for a cheque without a number. DemoCheques looks for the same
    // mark after the run to tell whether the window numbered it, so the two must change together.
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.movimento_bancario (sequencial_movimento_bancario, codigo_especie_movimento, sequencial_conta_corrente,
               documento, nominal, valor, imprime_recibo, data, codigo_empresa)
        VALUES (:m, 'CHE', 9010, '-', :nominal, :valor, 1, localtimestamp(0), 1))"),
                  {{QStringLiteral("m"), movimento}, {QStringLiteral("nominal"), nominal}, {QStringLiteral("valor"), total}});
    // One statement makes both the title and its payment: RETURNING hands the title's new key to
    // the outer INSERT. Gross and net value are equal, so the title is paid in full. Keys come
    // from sequences and there is no ON CONFLICT, so every run adds new titles under the same
    // numbers.
    for (const auto& [numero, valor] : titulos)
        banco.execute(QStringLiteral(R"(
            WITH t AS (
              INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_especie_titulo, numero_titulo,
                     codigo_fornecedor, data_emissao, data_vencimento, valor, codigo_banco)
              VALUES (nextval('tulva_fin.sq_titulo_pagar'), 1, 9001, :numero, :fornecedor, current_date, current_date, :valor, 1)
              RETURNING sequencial_titulo_pagar)
            INSERT INTO tulva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                   data, valor_bruto, valor_liquido)
            SELECT nextval('tulva_fin.sq_pagamento_titulo'), t.sequencial_titulo_pagar, :m, localtimestamp(0), :valor, :valor FROM t)"),
                      {{QStringLiteral("numero"), numero}, {QStringLiteral("fornecedor"), fornecedor},
                       {QStringLiteral("valor"), valor}, {QStringLiteral("m"), movimento}});
    return movimento;
}

} // namespace

// Makes two unnumbered cheques, lets a script number and print them in the cheque window, then
// checks the rows and the job files. It throws if a cheque kept its '-' or if the folder does not
// hold exactly three jobs.
void DemoCheques(const QString& pasta, QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosCheques(*banco);
    std::vector<qint64> cheques;
    {
        // Both cheques, with their titles and payments, are committed together. The commit comes
        // before the host run because another database session sees rows only once they are
        // committed.
        platform::Transaction t(*banco);
        cheques.push_back(NovoCheque(*banco, QStringLiteral("Agropecuária Boa Vista Ltda"), 9001,
                                     {{QStringLiteral("GADO-101"), 18250.00}, {QStringLiteral("GADO-102"), 6430.75}}));
        cheques.push_back(NovoCheque(*banco, QStringLiteral("Transportadora Rápido Sul Ltda"), 9002, {{QStringLiteral("FRETE-77"), 1980.40}}));
        t.commit();
    }

    // The run's settings: the deployed ones, with a folder of its own for the print jobs. They
    // hold the role's password: a private folder, removed after the run.
    const QString impressos = QFileInfo(QDir(pasta).filePath(QStringLiteral("cheques"))).absoluteFilePath();
    QDir().mkpath(impressos);
    // Jobs left by an earlier run would upset the count of three below and the matching of names
    // to files. Only files named tulva-*.prn directly in this folder are removed.
    for (const QString& antigo : QDir(impressos).entryList({QStringLiteral("tulva-*.prn")}, QDir::Files))
        QFile::remove(QDir(impressos).filePath(antigo));
    out << "Cheques of account 7795 (bank 1, agency 0057) numbered through the host, their jobs written into " << impressos
        << ":" << Qt::endl;
    // The bank, agency and account typed; the range as suggested (from the next number to 999999);
    // faces, backs and copies printed (the printer dialog confirmed, copies from 1).
    {
        // The inner block limits these settings to the host run; they end with it, also when
        // RodaNoHost throws.
        const ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
        // The answers follow the order in which the window asks. The three Yes answers lead to
        // faces, backs and copies, and the final No declines the list of issued cheques, in
        // keeping with the three jobs expected below.
        RodaNoHost(QStringLiteral("tulvafin"), QStringLiteral("ex_impressao_cheque_brovanta"),
                   QStringLiteral("wait F_Impressao_Cheque_Brovanta\n"
                                  "type AdrockSpinEdit1 1\n"
                                  "type Edit1 0057\n"
                                  "type AdrockSpinEdit2 7795\n"
                                  "click b_executa\n"
                                  "click B_Print\n"
                                  "answer Yes Deseja imprimir o(s) cheque(s) ?\n"
                                  "wait F_Impressora\n"
                                  "click F_Impressora/B_OK\n"
                                  "answer Yes Deseja imprimir o(s) verso(s) do(s) cheque(s) ?\n"
                                  "wait F_Impressora\n"
                                  "click F_Impressora/B_OK\n"
                                  "answer Yes Deseja imprimir a(s) cópia(s) de cheque(s) ?\n"
                                  "wait F_Impressao_Cheque_Brovanta_Numero\n"
                                  "type AdrockSpinEdit1 1\n"
                                  "click F_Impressao_Cheque_Brovanta_Numero/B_OK\n"
                                  "answer No Deseja imprimir a relação de cheques emitidos ?\n"
                                  "click F_Impressao_Cheque_Brovanta/B_Sair\n"),
                   out);
    }

    QVariantList chaves;
    for (qint64 c : cheques) chaves << c;
    // The keys travel as one array parameter, so the query stays the same for any number of
    // cheques and looks at this run's alone. Sorting by key gives the order of creation, since the
    // keys come from a sequence.
    const platform::Result r = banco->exec(QStringLiteral(R"(
        SELECT sequencial_movimento_bancario, documento, nominal, valor FROM tulva_fin.movimento_bancario
         WHERE sequencial_movimento_bancario = ANY (CAST(:m AS numeric[])) ORDER BY sequencial_movimento_bancario)"),
                                           {{QStringLiteral("m"), platform::arrayLiteral(chaves)}});
    for (int i = 0; i < r.rowCount(); ++i) {
        if (r.value(i, 1).toString() == QLatin1String("-"))
            throw platform::Error(QStringLiteral("O cheque do movimento %1 não foi numerado").arg(r.value(i, 0).toString()));
        out << "  numbered: movement " << r.value(i, 0).toString() << ", cheque " << r.value(i, 1).toString() << " of "
            << Valor(r.value(i, 3)) << " to " << r.value(i, 2).toString() << Qt::endl;
    }
    // Sorting by name matters: the labels below are matched to the files by position, which relies
    // on the names sorting in the order of printing.
    const QStringList jobs = QDir(impressos).entryList({QStringLiteral("tulva-*.prn")}, QDir::Files, QDir::Name);
    // This check also guards the fixed indexes that follow, up to jobs[2].
    if (jobs.size() != 3) throw platform::Error(QStringLiteral("A impressão deixou %1 arquivos em %2, e não 3").arg(jobs.size()).arg(impressos));
    const char* const nomes[] = {"faces (ESC/P)", "backs (ESC/P)", "copy listing (text)"};
    for (int i = 0; i < 3; ++i)
        out << "  " << nomes[i] << ": " << QDir(impressos).filePath(jobs[i]) << ", " << QFileInfo(QDir(impressos).filePath(jobs[i])).size()
            << " bytes" << Qt::endl;
    // The third job is the copy listing, the one written as plain text; the other two are ESC/P
    // printer data and are reported by size only.
    QFile copia(QDir(impressos).filePath(jobs[2]));
    if (!copia.open(QIODevice::ReadOnly)) throw platform::Error(QStringLiteral("Não foi possível ler %1").arg(copia.fileName()));
    out << "  the copy listing, its blank lines left out:" << Qt::endl;
    // The job is decoded from ANSI before it is split at its CRLF line ends. Trimming serves only
    // to test for blank lines; the line itself is printed untrimmed, so its columns keep their
    // places.
    for (const QString& linha : platform::fromAnsi(copia.readAll()).split(QStringLiteral("\r\n")))
        if (!linha.trimmed().isEmpty()) out << "  | " << linha << Qt::endl;
}

} // namespace tulva::host
