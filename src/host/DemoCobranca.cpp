// The demo's collection roads, through the host program and the real windows.
#include "host/DemoCobranca.h"

#include "frame/Sessao.h"
#include "host/HostSession.h"
#include "host/RetornoBanco.h"
#include "host/ServicoBoletoLocal.h"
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

// Plays each collection road from end to end: it seeds the sample rows, writes new titles straight
// into the database, has the host work the windows from a generated roteiro, then reads the tables
// and files back to print what was recorded. Remittance and return meet only in the database,
// where DemoRetorno takes the newest sent remittance of the account, so DemoRemessa for the same
// road has to come first. The roads open their own session, call CadastrosDemonstracao before
// touching any title and commit before the host starts. ConfiguracaoDaVez and ColunasDaVez hold a
// temporary change of settings or of a row and undo it on destruction.
constexpr int kEmpresa = 1;
// Has to equal the razao_social inserted for company 1 in CadastrosDemonstracao. Were only one of
// the two changed, the first run would seed the company and the next would refuse it as somebody
// else's.
const QString kRazaoSocial = QStringLiteral("Frigorífico Demonstração Ltda");

// A road's sample account: its bank, key and number, the collection species of its titles, the
// name of its files, the bank's return of its remittance, and the road's name on the command line.
struct ContaDemonstracao {
    int banco;
    // Key of the row (sequencial_conta_corrente), bound in the SQL; the roteiro types numero
    // instead, so for the first road 9001 and "7788" mean the same account.
    int conta;
    const char* numero;
    // Goes into id_especie_cobranca of the titles and through it picks the wallet: 9001 leads to
    // carteira 9017 (wallet 17), 9002 to 9009 (wallet 09).
    int especie;
    // Text for the printed report only; the layout really used comes from the conta_corrente and
    // banco rows.
    const char* layout;
    // Builds the bytes of the return from the bytes of the remittance, so the road needs the
    // generated file itself and not just its rows.
    QByteArray (*retorno)(const QByteArray& remessa, const QDate& pagamento, const QList<OcorrenciaTitulo>& titulos);
    // Quoted in DemoRetorno's error, to tell the user which command has to run first.
    const char* estradaRemessa;
};

// Finds the account by using the enumerator's numeric value as the array index, without a range
// check.
const ContaDemonstracao& Conta(EstradaCobranca estrada)
{
    // The rows must stand in the order of the EstradaCobranca enumerators, and a new enumerator
    // needs its row at the same position. The component road shares bank 1 and its 240 layout with
    // the first one, hence the same return builder and species.
    static const ContaDemonstracao contas[] = {
        {1, 9001, "7788", 9001, "FEBRABAN 240", RetornoCobranca240, "remessa"},
        {237, 9002, "7789", 9002, "Bradesco CNAB 400", RetornoCobranca400Bradesco, "remessa-bradesco"},
        {1, 9003, "7790", 9001, "FEBRABAN 240 (collection component)", RetornoCobranca240, "remessa-componente"},
    };
    return contas[static_cast<int>(estrada)];
}

} // namespace

// Two decimals, a decimal comma and no thousands separator: 1234.56 becomes "R$ 1234,56". A null
// value converts to zero and shows as "R$ 0,00", which is what a title without a receipt would
// print.
QString Valor(const QVariant& v) { return QStringLiteral("R$ %1").arg(v.toDouble(), 0, 'f', 2).replace(u'.', u','); }

// Writes the roteiro to a temporary file, runs the host on it for the sample company and turns a
// non-zero result into platform::Error. A road can therefore take a normal return as a roteiro
// that ran to its end, and needs to check only the data left behind.
void RodaNoHost(const QString& biblioteca, const QString& exportacao, const QString& roteiro, QTextStream& out,
                const QList<double>& notas)
{
    // Removed with the file when the function returns, so the roteiro exists only while the host
    // runs.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("roteiro.txt"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(roteiro.toUtf8()) < 0)
        throw platform::Error(QStringLiteral("Não foi possível gravar o roteiro em %1").arg(arquivo));
    // The host opens the roteiro by its path, so the buffered text has to be on disk before
    // RunHost is called.
    f.close();
    HostOptions o;
    o.library = biblioteca;
    o.exportName = exportacao;
    o.company = kEmpresa;
    o.roteiro = arquivo;
    o.notas = notas;
    // Collects what the host writes as errors; it is shown only on failure, as the message of the
    // exception.
    QString erros;
    QTextStream err(&erros);
    if (RunHost(o, out, err) != 0) throw platform::Error(erros.trimmed());
}

// What the destructor needs to undo the change. The initialisers run when the constructor creates
// this object, before it touches TULVA_CONFIG, so they capture the value found.
struct ConfiguracaoDaVez::Estado {
    // Owns the folder of the private tulva.ini; the file disappears with this object, so nothing
    // may rely on that path afterwards.
    QTemporaryDir privada;
    QByteArray antes = qgetenv("TULVA_CONFIG");
    // Kept apart from antes because qgetenv gives an empty array both for an unset variable and
    // for one set to empty, and the destructor has to restore the right one of the two.
    bool havia = qEnvironmentVariableIsSet("TULVA_CONFIG");
};

// Copies the settings in force to a private ini, applies the changes there and points TULVA_CONFIG
// at it, so the deployed file is only read. The variable belongs to the whole process, and nested
// objects must end in reverse order of creation, as each puts back the value it found.
ConfiguracaoDaVez::ConfiguracaoDaVez(const QList<QPair<QString, QString>>& alteradas) : estado_(std::make_unique<Estado>())
{
    const QString ini = estado_->privada.filePath(QStringLiteral("tulva.ini"));
    {
        // The inner block closes both QSettings before the variable is switched: the destructor of
        // daVez writes pending keys out, so whoever follows TULVA_CONFIG finds a complete file.
        QSettings implantadas(platform::settingsFile(), QSettings::IniFormat);
        QSettings daVez(ini, QSettings::IniFormat);
        // The copy comes first and the changes second, so a key present in both ends with the
        // changed value.
        for (const QString& chave : implantadas.allKeys()) daVez.setValue(chave, implantadas.value(chave));
        for (const auto& [chave, valor] : alteradas) daVez.setValue(chave, valor);
    }
    qputenv("TULVA_CONFIG", QFile::encodeName(ini));
}

// Restores the variable first; estado_, and with it the private folder, is destroyed after this
// body, so TULVA_CONFIG does not point at a deleted file in between.
ConfiguracaoDaVez::~ConfiguracaoDaVez()
{
    if (estado_->havia) qputenv("TULVA_CONFIG", estado_->antes);
    else qunsetenv("TULVA_CONFIG");
}

// Saves the present values of the given columns of one row and then writes the new ones; the
// destructor writes the saved ones back. Table and column names go into the SQL text as they are
// and only values are bound, so the names must be plain identifiers. If the constructor throws, no
// destructor runs and nothing is written back.
ColunasDaVez::ColunasDaVez(platform::Connection& banco, const QString& tabela, const QString& chave, const QVariant& valorChave,
                           const QList<QPair<QString, QVariant>>& colunas)
    : banco_(banco), tabela_(tabela), chave_(chave), valorChave_(valorChave)
{
    QList<QVariant> novos;
    for (const auto& [coluna, valor] : colunas) {
        colunas_ << coluna;
        novos << valor;
    }
    // Has to precede grava(novos), or the values saved would already be the new ones.
    const platform::Result antes = banco_.exec(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :chave").arg(colunas_.join(QStringLiteral(", ")), tabela_, chave_),
        {{QStringLiteral("chave"), valorChave_}});
    // Exactly one row is required. With none the UPDATE would change nothing, and with several
    // they would all later receive the old values of the first.
    if (antes.rowCount() != 1)
        throw platform::Error(QStringLiteral("%1 não tem a linha %2 = %3").arg(tabela_, chave_, valorChave_.toString()));
    // Stored in the order of colunas_, because grava pairs columns and values by index.
    for (int i = 0; i < colunas_.size(); ++i) antes_ << antes.value(0, i);
    grava(novos);
}

// Puts the saved values back on any exit from the scope, an exception in the road included.
ColunasDaVez::~ColunasDaVez()
{
    // An exception leaving a destructor would end the program, so a failed restore is reported on
    // stderr with the table's name and the row stays as it is.
    try {
        grava(antes_);
    } catch (const std::exception& e) {
        QTextStream(stderr) << tabela_ << " não voltou ao que era: " << e.what() << Qt::endl;
    }
}

// Serves both directions, the new values and the old. Columns a and b give "SET a = :v0, b = :v1";
// valores needs one entry for each column, and at least one column is needed for the UPDATE to be
// valid SQL.
void ColunasDaVez::grava(const QList<QVariant>& valores)
{
    QStringList atribuicoes;
    // The row is looked up by its original key value both times, so the key column must not be
    // among the changed ones: after such a change the restoring UPDATE would match no row.
    platform::Params parametros{{QStringLiteral("chave"), valorChave_}};
    for (int i = 0; i < colunas_.size(); ++i) {
        atribuicoes << QStringLiteral("%1 = :v%2").arg(colunas_[i]).arg(i);
        parametros.bind(QStringLiteral("v%1").arg(i), valores[i]);
    }
    banco_.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :chave").arg(tabela_, atribuicoes.join(QStringLiteral(", ")), chave_),
                   parametros);
}

// Opens the default database and prepares the session for company 1 before handing the connection
// over; the caller owns it, and it closes with the road that asked for it.
std::unique_ptr<platform::Connection> SessaoDemonstracao()
{
    auto banco = platform::Connection::open(DefaultDatabase());
    frame::PreparaSessao(*banco, kEmpresa);
    return banco;
}

// The sample company, its account of bank 1 (the FEBRABAN 240 writer and importer set on the
// account), its second account of bank 1 set to the collection component (no writer or importer:
// the component writes the remittance in the bank's FEBRABAN 240 layout and reads the return), and
// its account of Bradesco (the Bradesco CNAB 400 writer and importer, layout "CNAB 400"), a wallet
// of each bank, a payer, each bank's entry and liquidation instructions; made once.
void CadastrosDemonstracao(platform::Connection& banco)
{
    // A null answer lets the seeding go on, which covers a database where company 1 has yet to be
    // made.
    const QVariant empresa = banco.scalar(QStringLiteral("SELECT razao_social FROM tulva_fis.empresa WHERE codigo_empresa = :e"),
                                          {{QStringLiteral("e"), kEmpresa}});
    // Checked before the first INSERT, so a database whose company 1 has another name is left
    // without a single sample row.
    if (!empresa.isNull() && empresa.toString() != kRazaoSocial)
        throw platform::Error(QStringLiteral("A empresa %1 deste banco de dados não é a da demonstração (%2): "
                                             "use o banco de dados do projeto ou um de teste.").arg(kEmpresa).arg(empresa.toString()));
    // Rows come before those that carry their codes: bank, agency, account; wallet, then species;
    // instruction, then the bank's instruction. The conflict clauses make the list repeatable, but
    // also mean that editing a value here does not reach a database already seeded, except for
    // bank 1's layout when it is still null.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cidade, uf, cep)
           VALUES (1, 'Frigorífico Demonstração Ltda', '12.345.678/0001-95', 'J', 'Rua das Indústrias', '500', 'Distrito Industrial',
                   'Campo Grande', 'MS', '79000-000') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva.empresas_permitidas (username, codigo_empresa) VALUES (tulva.usuario_banco(), 1) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.historico_bancario VALUES (9005, 'Cobrança (demonstração)', 'CR') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.tipo_baixa VALUES (9001, 'Normal (demonstração)', 'N') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.parametros (codigo_empresa, banco_padrao, codigo_historico, codigo_tipo_baixa)
           VALUES (1, 1, 9005, 9001) ON CONFLICT DO NOTHING)",
        // The bank's remittance layout is the one the collection component writes; a bank 1 made
        // before the component's account keeps its name and gets the layout when it has none.
        R"(INSERT INTO tulva_fin.banco (codigo_banco, nome, layout_arquivo_remessa) VALUES (1, 'BANCO DO BRASIL', 'FEBRABAN240')
           ON CONFLICT (codigo_banco) DO UPDATE
              SET layout_arquivo_remessa = coalesce(banco.layout_arquivo_remessa, EXCLUDED.layout_arquivo_remessa))",
        R"(INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
           VALUES (9001, 1, '0057', '1', 'CENTRO') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                  digito_conta, nome, ativa, tipo_remessa, layout_remessa, layout_retorno, remessa_cobranca_eletronica,
                  retorno_cobranca_eletronica, aceite_cobranca)
           VALUES (9001, 9001, 1, '7788', '9', 'Cobrança Banco do Brasil', 'S', 'TM', 0, 0, 'ex_gera_remessa_cobranca_cnab240',
                   'ex_importa_retorno_cobranca_cnab240', 'N') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                  digito_conta, nome, ativa, tipo_remessa, layout_remessa, layout_retorno, aceite_cobranca, utiliza_cobrebemx)
           VALUES (9003, 9001, 1, '7790', '3', 'Cobrança Banco do Brasil (componente)', 'S', 'TM', 0, 0, 'N', 1)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca, imprime_boleto,
                  dias_protesto)
           VALUES (9017, '17', 'DM', 0, 0, 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira)
           VALUES (9001, 'SIMPLES', 9017) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, remessa_bancaria)
           VALUES (9001, 'DM', 'DUPLICATA MERCANTIL', 1) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf,
                  cep, fone)
           VALUES (9001, 'Mercado Central de Alimentos S.A.', 'J', '04.252.011/0001-10', 'Avenida das Palmeiras', '1500',
                   'Centro', 'Cuiabá', 'MT', '78005-000', '(65) 3333-4444') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa, atualiza_titulo)
           VALUES (9001, 'ENTRADA DE TÍTULO', 1, 0), (9050, 'LIQUIDAÇÃO', 0, 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa,
                  codigo_instrucao_retorno, liquida_titulo)
           VALUES (1, 9001, '01', NULL, 0), (1, 9050, NULL, '06', 1) ON CONFLICT DO NOTHING)",
        // Bradesco: the company's code at the bank in the account, wallet 09.
        R"(INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
           VALUES (9237, 237, '3069', '0', 'CENTRO') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                  digito_conta, nome, ativa, tipo_remessa, layout_remessa, layout_retorno, remessa_cobranca_eletronica,
                  retorno_cobranca_eletronica, aceite_cobranca, codigo_empresa_banco)
           VALUES (9002, 9237, 1, '7789', '4', 'Cobrança Bradesco', 'S', 'TM', 1, 1, 'ex_gera_remessa_cobranca_bradesco',
                   'ex_importa_retorno_cobranca_bradesco', 'N', '4567') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca, imprime_boleto,
                  dias_protesto)
           VALUES (9009, '09', 'DM', 0, 0, 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira)
           VALUES (9002, 'SIMPLES BRADESCO', 9009) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa,
                  codigo_instrucao_retorno, liquida_titulo)
           VALUES (237, 9001, '01', NULL, 0), (237, 9050, NULL, '06', 1) ON CONFLICT DO NOTHING)",
        // The boleto web service: an account of bank 1 sent through it by hand, and the
        // registration instruction it takes (the service's occurrence 99).
        R"(INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                  digito_conta, nome, ativa, tipo_remessa, layout_remessa, layout_retorno, aceite_cobranca)
           VALUES (9006, 9001, 1, '7793', '1', 'Cobrança PlugBoleto', 'S', 'PM', 1, 1, 'N') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa, atualiza_titulo,
                  ocorrencia_plugboleto)
           VALUES (9099, 'REGISTRO PLUGBOLETO', 1, 0, 99) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, liquida_titulo)
           VALUES (1, 9099, '01', 0) ON CONFLICT DO NOTHING)",
    };
    // Runs in list order on each call, and relies on the conflict clauses instead of a check for
    // what already exists. The conversion from UTF-8 keeps the accents of the names.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

// Creates the titles, their instructions and the remittance in SQL and leaves the file to the
// window. Success is judged by the recorded name and the file on disk; the path returned is the
// absolute one that DemoRetorno later reads from the remittance row.
QString DemoRemessa(const QString& pasta, QTextStream& out, EstradaCobranca estrada)
{
    const ContaDemonstracao& conta = Conta(estrada);
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    // Two new titles in a new remittance of the account, each with its entry instruction.
    platform::Transaction t(*banco);
    // Taken up front because the same key goes into the remittance, both instructions, the file
    // name and the final check.
    const int remessa = banco->scalar(QStringLiteral("SELECT nextval('tulva_fin.sq_remessa')")).toInt();
    // The number counts per account: after 4 comes 5, and coalesce makes the first one 1. The
    // aggregate yields one row even when the account has no remittance yet, so the INSERT has a
    // row to insert in that case too.
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data, numero_remessa)
        SELECT :r, 1, :banco, :conta, localtimestamp(0), coalesce(max(numero_remessa), 0) + 1
          FROM tulva_fin.remessa WHERE sequencial_conta_corrente = :conta)"),
                   {{QStringLiteral("r"), remessa}, {QStringLiteral("banco"), conta.banco}, {QStringLiteral("conta"), conta.conta}});
    const double valores[] = {1234.56, 789.10};
    for (int i = 0; i < 2; ++i) {
        // Read again in each turn: the second title sees the first one's uncommitted row because
        // both are in the same transaction. With a highest key of 120 the titles get 121 and 122,
        // numbered DEMO121 and DEMO122.
        const int titulo = banco->scalar(QStringLiteral("SELECT coalesce(max(sequencial_titulo_receber), 0) + 1 FROM tulva_fin.titulo_receber")).toInt();
        // Only bank, account and species vary with the road. The 9001 written out in the SQL is
        // the sample payer first and the DM title species second, not the account key bound as
        // :conta.
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
                   parcela, codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria,
                   desconto, codigo_banco, sequencial_conta_corrente, sequencial_especie_titulo, id_especie_cobranca, homologacao)
            VALUES (:t, 1, 1, :numero, 1, 9001, current_date, current_date + 30, current_date + 30, :valor, 2, 0.1, 0, :banco,
                    :conta, 9001, :especie, 1))"),
                       {{QStringLiteral("t"), titulo}, {QStringLiteral("numero"), QStringLiteral("DEMO%1").arg(titulo)},
                        {QStringLiteral("valor"), valores[i]}, {QStringLiteral("banco"), conta.banco},
                        {QStringLiteral("conta"), conta.conta}, {QStringLiteral("especie"), conta.especie}});
        // The sequencial_remessa set here is what ties a title to its remittance; DemoRetorno
        // finds the titles through this row, both to count the open ones and to list the settled
        // ones.
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                   data, usuario, sequencial_remessa, situacao_aprovacao)
            VALUES (nextval('tulva_fin.sq_instrucao_titulo'), :t, 9001, localtimestamp(0), tulva.usuario_banco(), :r, 'A'))"),
                       {{QStringLiteral("t"), titulo}, {QStringLiteral("r"), remessa}});
    }
    // Has to come before the host runs: uncommitted rows are invisible to any other connection,
    // and the windows would not find the remittance.
    t.commit();

    QDir().mkpath(pasta);
    // Made absolute because it is compared as text with nome_arquivo below; a relative path would
    // not match a recorded full one. Remittance 57 gives REMESSA57.REM.
    const QString arquivo = QFileInfo(QDir(pasta).filePath(QStringLiteral("REMESSA%1.REM").arg(remessa))).absoluteFilePath();
    // A file left from before would pass the check after the run, so it goes first and whatever is
    // found later was written by this run.
    QFile::remove(arquivo);
    out << "Remittance " << remessa << " (bank " << conta.banco << ", account " << conta.numero << ", two titles) through the host:"
        << Qt::endl;
    // The console, the account typed, the remittance opened, "Gerar Arquivo", the save dialog,
    // and the company's remittance folder left as it was.
    RodaNoHost(QStringLiteral("tulvacob"), QStringLiteral("Ex_F_ArquivoRemessa"),
               QStringLiteral("wait F_ArquivoRemessa\n"
                              "type EDT_ContaCorrente %1\n"
                              "click B_Altera\n"
                              "wait F_ArquivoRemessaDetalhe\n"
                              "click b_Enviar\n"
                              "file %2\n"
                              "answer Ok Processo de Geração do Arquivo concluído!\n"
                              "answer No A pasta de remessa\n"
                              "gone F_ArquivoRemessaDetalhe\n"
                              "click F_ArquivoRemessa/B_Sair\n").arg(QString::fromLatin1(conta.numero), arquivo),
               out);
    // Reads what the window recorded; the row itself is certain to exist, since it was inserted
    // above.
    const auto r = banco->exec(QStringLiteral("SELECT nome_arquivo, usuario, data_envio FROM tulva_fin.remessa WHERE sequencial_remessa = :r"),
                               {{QStringLiteral("r"), remessa}});
    QFile f(arquivo);
    // Both signs are required: the window recorded this very path, and the file can be read. The
    // file is opened only when the name matches.
    if (r.value(0, 0).toString() != arquivo || !f.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("A remessa %1 não foi gravada em %2").arg(remessa).arg(arquivo));
    // Trimming first drops the last line break, which would otherwise count as one more, empty,
    // record.
    const QList<QByteArray> registros = f.readAll().trimmed().split('\n');
    out << "  recorded: sent " << r.value(0, 2).toDate().toString(QStringLiteral("dd/MM/yyyy")) << " by " << r.value(0, 1).toString()
        << Qt::endl
        << "  " << conta.layout << " file " << arquivo << ", " << registros.size() << " records:" << Qt::endl;
    // The trim removes the carriage return and also blanks at either end, so a printed line may be
    // shorter than the record in the file.
    for (const QByteArray& registro : registros) out << "  " << QString::fromLatin1(registro.trimmed()) << Qt::endl;
    return arquivo;
}

// Unlike DemoRemessa, inserts no remittance: it leaves two registrations pending and the wizard
// creates the remittance for them. The result is therefore found afterwards by account and file
// path, as its key is not known beforehand.
QString DemoRemessaPlugBoleto(const QString& pasta, QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    // Two new titles of the web-service account, registered at the service, each with its
    // registration waiting for a remittance.
    platform::Transaction t(*banco);
    const double valores[] = {1500.00, 845.30};
    QStringList titulos;
    for (const double valor : valores) {
        const int titulo = banco->scalar(QStringLiteral("SELECT coalesce(max(sequencial_titulo_receber), 0) + 1 FROM tulva_fin.titulo_receber")).toInt();
        // Account 9006 of bank 1 is fixed here. The title also gets an integration id, DEMO-121
        // for title DEMO121, because it has to look already registered at the service.
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
                   parcela, codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria,
                   desconto, codigo_banco, sequencial_conta_corrente, sequencial_especie_titulo, id_especie_cobranca, homologacao,
                   id_integracao_plugboleto)
            VALUES (:t, 1, 1, :numero, 1, 9001, current_date, current_date + 30, current_date + 30, :valor, 2, 0.1, 0, 1,
                    9006, 9001, 9001, 1, :id))"),
                       {{QStringLiteral("t"), titulo}, {QStringLiteral("numero"), QStringLiteral("DEMO%1").arg(titulo)},
                        {QStringLiteral("valor"), valor}, {QStringLiteral("id"), QStringLiteral("DEMO-%1").arg(titulo)}});
        // sequencial_remessa is left out on purpose of the road: without a remittance the
        // instruction is still pending, and 9099 is the one instruction of the seed that carries
        // the service's occurrence.
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                   data, usuario, situacao_aprovacao)
            VALUES (nextval('tulva_fin.sq_instrucao_titulo'), :t, 9099, localtimestamp(0), tulva.usuario_banco(), 'A'))"),
                       {{QStringLiteral("t"), titulo}});
        titulos << QStringLiteral("DEMO%1").arg(titulo);
    }
    // Ends the transaction before the host starts, so that the wizard can see the pending
    // registrations from its own connection.
    t.commit();

    // The service, on this machine, for this run; the library's settings point at it.
    ServicoBoletoLocal servico;
    // Declared after servico and so destroyed before it: the settings stop pointing at the local
    // service before that service ends. Both must live until RodaNoHost has returned.
    ConfiguracaoServicoBoleto configuracao(servico.url());
    QDir().mkpath(pasta);
    // The name is fixed, not numbered by remittance, so each run in the same folder replaces the
    // file of the last one.
    const QString arquivo = QFileInfo(QDir(pasta).filePath(QStringLiteral("REMESSA-PLUGBOLETO.txt"))).absoluteFilePath();
    QFile::remove(arquivo);
    out << "Titles " << titulos.join(QStringLiteral(", ")) << " of the boleto web service's account 7793 (sent by hand), "
        << "the service standing in at " << servico.url() << ", through the host:" << Qt::endl;
    // The console, the account typed, "Novo": the wizard distributes the pending registrations
    // and finishes; the new remittance opened, "Gerar Arquivo" sends it and saves the service's file.
    RodaNoHost(QStringLiteral("tulvacob"), QStringLiteral("Ex_F_ArquivoRemessa"),
               QStringLiteral("wait F_ArquivoRemessa\n"
                              "type EDT_ContaCorrente 7793\n"
                              "click B_Novo\n"
                              "wait F_RemessaPlugBoleto\n"
                              "click B_Adiciona\n"
                              "click B_Proximo\n"
                              "wait F_RemessaPlugBoleto_Detalhe\n"
                              "click B_Concluir\n"
                              "gone F_RemessaPlugBoleto\n"
                              "click B_Altera\n"
                              "wait F_ArquivoRemessaDetalhe\n"
                              "click b_Enviar\n"
                              "file %1\n"
                              "click F_ArquivoRemessaDetalhe/B_Sair\n"
                              "gone F_ArquivoRemessaDetalhe\n"
                              "click F_ArquivoRemessa/B_Sair\n").arg(arquivo),
               out);
    // Earlier runs may have recorded the same path, so the newest remittance of the account is
    // taken. The subquery counts the instructions the wizard attached, two when it took just this
    // run's titles.
    const auto r = banco->exec(QStringLiteral(R"(
        SELECT r.sequencial_remessa, r.numero_remessa, r.situacao, r.mensagem, r.nome_arquivo, r.usuario, r.data_envio,
               (SELECT count(*) FROM tulva_fin.instrucao_titulo i WHERE i.sequencial_remessa = r.sequencial_remessa) AS instrucoes
          FROM tulva_fin.remessa r
         WHERE r.sequencial_conta_corrente = 9006 AND r.nome_arquivo = :arquivo
         ORDER BY r.sequencial_remessa DESC LIMIT 1)"), {{QStringLiteral("arquivo"), arquivo}});
    QFile f(arquivo);
    // No row means that no remittance of the account recorded this path; the old file was removed
    // above, so one that opens was saved during this run.
    if (r.rowCount() == 0 || !f.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("O arquivo do serviço de boletos não foi gravado em %1").arg(arquivo));
    // Lists the requests the local service received, with the query after a question mark and the
    // body after a space, each only when present.
    for (const ServicoBoletoLocal::Chamada& c : servico.chamadas())
        out << "  the service got: " << c.metodo << ' ' << c.caminho << (c.consulta.isEmpty() ? QString() : u'?' + c.consulta)
            << (c.corpo.isEmpty() ? QString() : QStringLiteral(" ") + QString::fromUtf8(c.corpo)) << Qt::endl;
    out << "  remittance " << r.value(0, "sequencial_remessa").toString() << " (number " << r.value(0, "numero_remessa").toString()
        << ", " << r.value(0, "instrucoes").toString() << " instructions): situation " << r.value(0, "situacao").toString() << " \""
        << r.value(0, "mensagem").toString() << "\", sent " << r.value(0, "data_envio").toDate().toString(QStringLiteral("dd/MM/yyyy"))
        << " by " << r.value(0, "usuario").toString() << Qt::endl
        << "  the service's file, saved as " << arquivo << ':' << Qt::endl;
    for (const QByteArray& linha : f.readAll().trimmed().split('\n')) out << "  " << QString::fromUtf8(linha.trimmed()) << Qt::endl;
    return arquivo;
}

// Makes a return out of the file of the newest sent remittance and has the window import and
// process it. It then requires every title of that remittance to be settled, and throws for the
// first that is not.
void DemoRetorno(const QString& pasta, QTextStream& out, EstradaCobranca estrada)
{
    const ContaDemonstracao& conta = Conta(estrada);
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    // Requiring data_envio skips remittances that were inserted but never sent by the window, as
    // after a road that stopped halfway. em_aberto counts the titles with no data_baixa yet.
    const auto ultima = banco->exec(QStringLiteral(R"(
        SELECT r.sequencial_remessa, r.nome_arquivo,
               (SELECT count(*) FROM tulva_fin.instrucao_titulo i
                  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
                 WHERE i.sequencial_remessa = r.sequencial_remessa AND t.data_baixa IS NULL) AS em_aberto
          FROM tulva_fin.remessa r
         WHERE r.sequencial_conta_corrente = :conta AND r.data_envio IS NOT NULL
         ORDER BY r.sequencial_remessa DESC LIMIT 1)"), {{QStringLiteral("conta"), conta.conta}});
    // A second run on the same remittance stops here: the first settled both titles, em_aberto is
    // 0, and a new remittance is needed. The row count is tested first, since without a row there
    // is no value to read.
    if (ultima.rowCount() == 0 || ultima.value(0, "em_aberto").toInt() == 0)
        throw platform::Error(QStringLiteral("Nenhuma remessa gerada com títulos em aberto: rode antes \"tulva-demo %1\".")
                                  .arg(QString::fromLatin1(conta.estradaRemessa)));
    const int remessa = ultima.value(0, "sequencial_remessa").toInt();
    // Opens the path recorded at generation, whatever pasta is now, so the remittance file must
    // still be where it was saved.
    QFile gerada(ultima.value(0, "nome_arquivo").toString());
    if (!gerada.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("O arquivo da remessa %1 não está em %2").arg(remessa).arg(gerada.fileName()));

    QDir().mkpath(pasta);
    const QString arquivo = QFileInfo(QDir(pasta).filePath(QStringLiteral("RETORNO%1.RET").arg(remessa))).absoluteFilePath();
    QFile retorno(arquivo);
    // The return is dated today and the list of titles is passed empty, so no occurrence is given
    // for a particular title.
    if (!retorno.open(QIODevice::WriteOnly) || retorno.write(conta.retorno(gerada.readAll(), QDate::currentDate(), {})) < 0)
        throw platform::Error(QStringLiteral("Não foi possível gravar %1").arg(arquivo));
    // The window imports the file by its path, so the content has to be written out before the
    // host starts.
    retorno.close();
    out << "Return of remittance " << remessa << " (both titles paid today) through the host: " << arquivo << Qt::endl;
    // A new return of the account's bank, the account typed, the file imported and processed.
    RodaNoHost(QStringLiteral("tulvacob"), QStringLiteral("Ex_F_ArquivoRetorno"),
               QStringLiteral("wait F_ArquivoRetorno\n"
                              "type nedtCodBanco %3\n"
                              "click B_Novo\n"
                              "wait F_ArquivoRetornoDetalhe\n"
                              "type DBEContaCorrente %1\n"
                              "click B_ImportarArquivo\n"
                              "file %2\n"
                              "answer Ok Processo de Importação de títulos do Arquivo concluído!\n"
                              "answer Yes Deseja processar o retorno?\n"
                              "answer Yes Deseja realmente processar os títulos importados?\n"
                              "answer Ok Processamento concluído!\n"
                              "click F_ArquivoRetornoDetalhe/B_Sair\n"
                              "gone F_ArquivoRetornoDetalhe\n"
                              "click F_ArquivoRetorno/B_Sair\n").arg(QString::fromLatin1(conta.numero), arquivo).arg(conta.banco),
               out);
    // Only the last suffix is replaced: RETORNO57.RET is looked for as RETORNO57.BAK in the same
    // folder. Its absence is no error, the line is just not printed.
    const QString guardado = QFileInfo(arquivo).dir().filePath(QFileInfo(arquivo).completeBaseName() + QStringLiteral(".BAK"));
    if (QFileInfo::exists(guardado)) out << "  return file processed, kept as " << guardado << Qt::endl;
    // The left joins keep a title that has no receipt or bank movement; with inner joins an
    // unsettled title would drop out of the list and the check below would never see it.
    const auto liquidados = banco->exec(QStringLiteral(R"(
        SELECT t.numero_titulo, t.valor, t.data_baixa, r.valor_liquido, m.sequencial_movimento_bancario
          FROM tulva_fin.instrucao_titulo i
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
          LEFT JOIN tulva_fin.recebimento_titulo r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
          LEFT JOIN tulva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
         WHERE i.sequencial_remessa = :r
         ORDER BY t.numero_titulo)"), {{QStringLiteral("r"), remessa}});
    for (int i = 0; i < liquidados.rowCount(); ++i) {
        // Column 2 is data_baixa, the mark of a settled title. Titles before this one in the order
        // have already been printed when the exception leaves.
        if (liquidados.isNull(i, 2))
            throw platform::Error(QStringLiteral("O título %1 não foi liquidado").arg(liquidados.value(i, 0).toString()));
        out << "  settled: title " << liquidados.value(i, 0).toString() << " of " << Valor(liquidados.value(i, 1)) << " on "
            << liquidados.value(i, 2).toDate().toString(QStringLiteral("dd/MM/yyyy")) << ", receipt of "
            << Valor(liquidados.value(i, 3)) << " in bank movement " << liquidados.value(i, 4).toString() << Qt::endl;
    }
}

} // namespace tulva::host
