// Qirth 2: program entry.
int main()
{
    return 0;
}
